#include "harness/InWorld.hpp"

namespace korivan::test {
namespace {

class HotSpringTest : public InWorld {};

TEST_F(HotSpringTest, Placeholder) {}

} // namespace
} // namespace korivan::test
