#pragma once

namespace vq::bench::SdlTape {

// The linker sends this program's SDL drawing calls through the tape, which holds those made since the
// last clearing of the screen. Replay makes them again, with no game or renderer around them.
void Replay();
int QuadCount();

}  // namespace vq::bench::SdlTape
