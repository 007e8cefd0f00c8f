#pragma once
// Test names for tables of cases: INSTANTIATE_TEST_SUITE_P(..., support::CaseName()) names each
// case by its `name` field.
#include <gtest/gtest.h>

#include <string>

namespace support {

struct CaseName {
    template <class Case>
    std::string operator()(const testing::TestParamInfo<Case>& info) const {
        return info.param.name;
    }
};

}  // namespace support
