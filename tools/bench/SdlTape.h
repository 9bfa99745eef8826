#pragma once

namespace vq::bench::SdlTape {

// The linker sends this program's SDL drawing calls through the tape. Replay makes those since the last Start
// again, with no game or renderer around them.
void Start();
void Replay();
int QuadCount();

}  // namespace vq::bench::SdlTape
