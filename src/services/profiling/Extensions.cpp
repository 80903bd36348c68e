/*
 * Sets the bounds of the piece range: "abcde" in pieces of 2 visits offsets 0, 2 and 4, then stops
 * at 5, the text's length.
 */
#include "services/profiling/Extensions.hpp"

#include <stdexcept>

namespace corvane {

TextPieces::iterator TextPieces::begin() const {
    if (text_.empty()) throw std::invalid_argument("Split: the text is empty");
    if (size_ <= 0) throw std::invalid_argument("Split: the piece size must be positive");
    return iterator(text_, static_cast<std::size_t>(size_), 0);
}

TextPieces::iterator TextPieces::end() const {
    return iterator(text_, size_ > 0 ? static_cast<std::size_t>(size_) : 0, text_.size());
}

}  // namespace corvane
