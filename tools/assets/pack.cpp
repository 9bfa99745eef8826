// Turns a PNG into the packed form that the game loads. The two paths may be the same.

#include <cstdio>
#include <cstdlib>

#include "engine/render/PackedBitmap.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fputs("usage: varnoquest-pack PNG OUTPUT\n", stderr);
    return EXIT_FAILURE;
  }
  const std::optional<vq::Bitmap> bitmap = vq::Bitmap::Load(argv[1]);
  return bitmap && vq::PackedBitmap::Save(*bitmap, argv[2]) ? EXIT_SUCCESS : EXIT_FAILURE;
}
