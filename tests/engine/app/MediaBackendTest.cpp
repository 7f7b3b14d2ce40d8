// Opening the SDL module: a missing file or a library that is not the module is refused with a line
// naming it, and the backend linked into the program is still the one in use.

#include <gtest/gtest.h>

#include "engine/app/MediaBackend.h"
#include "engine/core/Debug.h"

namespace {

TEST(MediaBackend, Load_MissingFileOrAnotherLibrary_IsRefusedNamingIt_TheLinkedBackendStays) {
  engine::LogCapture log;
  EXPECT_EQ(engine::MediaBackend::Load("/no/such/folder/libplatformer_sdl.so"), nullptr);
  EXPECT_TRUE(log.Contains("Cannot open /no/such/folder/libplatformer_sdl.so")) << log.Text();
  EXPECT_EQ(engine::MediaBackend::Load("libm.so.6"), nullptr);
  EXPECT_TRUE(log.Contains("libm.so.6 was opened but holds no media backend")) << log.Text();

  // This test program links the SDL backend; the refused loads leave it registered.
  engine::MediaBackend* backend = engine::MediaBackend::Get();
  ASSERT_NE(backend, nullptr);
  auto surface = backend->CreateOffscreen({32, 18});
  ASSERT_TRUE(surface);
  EXPECT_EQ(surface->screen().width, 32);
}

}  // namespace
