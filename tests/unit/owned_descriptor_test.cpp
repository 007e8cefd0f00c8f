// A descriptor owned by one object: closed when the object goes, and only once.
#include "console/owned_descriptor.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace {

bool is_open(int fd) { return ::fcntl(fd, F_GETFD) != -1; }

TEST(OwnedDescriptor, IsClosedByItsLastOwnerOnce) {
    int fd = -1;
    {
        console::OwnedDescriptor first(::open("/dev/null", O_RDONLY | O_CLOEXEC));
        fd = first.get();
        ASSERT_TRUE(is_open(fd));
        console::OwnedDescriptor second(std::move(first));
        EXPECT_FALSE(first.open());  // NOLINT(bugprone-use-after-move): moved from on purpose
        EXPECT_EQ(second.get(), fd);
        console::OwnedDescriptor third;
        third = std::move(second);
        EXPECT_TRUE(is_open(fd));
    }
    EXPECT_FALSE(is_open(fd)) << "not closed when its owner went";

    console::OwnedDescriptor closed(::open("/dev/null", O_RDONLY | O_CLOEXEC));
    const int number = closed.get();
    EXPECT_EQ(closed.close(), 0);
    EXPECT_FALSE(is_open(number));
    EXPECT_EQ(closed.close(), 0) << "closed twice";
}

}  // namespace
