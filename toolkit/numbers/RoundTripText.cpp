#include "toolkit/numbers/RoundTripText.h"

#include <array>
#include <charconv>

namespace tk {

std::string RoundTripText(double value, char separator)
{
    // The longest shortest form: a sign, 17 digits, a point and "e-308".
    std::array<char, 32> buffer{};
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    std::string text(buffer.data(), error == std::errc{} ? end : buffer.data());
    if (separator != '.') {
        for (char& c : text)
            if (c == '.')
                c = separator;
    }
    return text;
}

}  // namespace tk
