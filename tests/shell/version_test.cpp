// The version the program shows is the project's version in CMakeLists.txt.
#include <gtest/gtest.h>

#include "shell/product_texts.h"
#include "support/lesson_data.h"

namespace curvata {
namespace {

TEST(Version, TheVersionLineNamesTheProjectsVersion) {
  EXPECT_EQ(VersionLine(), testing::LessonText("/product/versionLine") + CURVATA_PROJECT_VERSION +
                               testing::LessonText("/product/notice"));
}

}  // namespace
}  // namespace curvata
