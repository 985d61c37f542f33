// Readable names for the cases of parameterised tests: a case type gives a
// PrintTo that describes it, and CaseName makes a test name of that text
// (a minus sign before a digit becomes "minus", every other run of characters
// that cannot stand in a name becomes "_"), so that
// ctest lists "Examples/Formula.NegatesBeforeRoundingDown/dimension_10_at_50_percent"
// instead of the case's bytes.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace uvo::test {

inline std::string NameOf(const std::string& text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char ch = text[i];
        if (std::isalnum(static_cast<unsigned char>(ch))) {
            out += ch;
        } else if (ch == '-' && i + 1 < text.size() && std::isdigit(static_cast<unsigned char>(text[i + 1]))) {
            if (!out.empty() && out.back() != '_') out += '_';
            out += "minus_";
        } else if (!out.empty() && out.back() != '_') {
            out += '_';
        }
    }
    while (!out.empty() && out.back() == '_') out.pop_back();
    return out;
}

template <typename T>
std::string CaseName(const ::testing::TestParamInfo<T>& info)
{
    return NameOf(::testing::PrintToString(info.param));
}

}  // namespace uvo::test
