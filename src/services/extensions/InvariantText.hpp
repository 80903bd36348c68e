#pragma once

#include <cstdint>
#include <string>

namespace corvane {

// Numbers as culture-independent text: the shortest text that reads back as the same value, with '.' as the
// decimal point ("1.1", "0.5", "3.4028235e+38"), and integers in plain decimal. Used wherever numbers travel
// as text to outside services.
class InvariantText {
public:
    static std::string Float(float value);
    static std::string Double(double value);
    static std::string Int(int64_t value);
};

}  // namespace corvane
