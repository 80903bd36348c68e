#pragma once

#include <cstddef>
#include <iterator>
#include <string>
#include <string_view>

namespace corvane {

// The pieces of a text, produced one at a time. Bad arguments (an empty text, a size of 0 or less) are
// raised as std::invalid_argument when the first piece is requested (begin()), not when the range is made.
class TextPieces {
public:
    class iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = std::string_view;
        using difference_type = std::ptrdiff_t;
        using pointer = const std::string_view*;
        using reference = std::string_view;

        iterator() = default;
        iterator(std::string_view text, std::size_t size, std::size_t offset)
            : text_(text), size_(size), offset_(offset) {}
        std::string_view operator*() const { return text_.substr(offset_, size_); }
        iterator& operator++() {
            offset_ = offset_ + size_ < text_.size() ? offset_ + size_ : text_.size();
            return *this;
        }
        iterator operator++(int) {
            iterator old = *this;
            ++*this;
            return old;
        }
        bool operator==(const iterator& other) const { return offset_ == other.offset_; }

    private:
        std::string_view text_;
        std::size_t size_ = 0;
        std::size_t offset_ = 0;
    };

    TextPieces(std::string_view text, int size) : text_(text), size_(size) {}
    iterator begin() const;
    iterator end() const;

private:
    std::string_view text_;
    int size_;
};

class Extensions {
public:
    // `text` cut into consecutive pieces of `size` characters from the start; the last piece is shorter when
    // the length is not a multiple of `size`. The range views `text`, which must outlive it.
    static TextPieces Split(std::string_view text, int size) { return TextPieces(text, size); }
};

}  // namespace corvane
