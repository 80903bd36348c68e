#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <vector>

namespace sdk {

// The calls a stand-in SDK records, oldest first, for tests and the headless run. Past `limit` records the
// older half is dropped. The slots of cleared or dropped records are kept and written over by the next
// records, so a stand-in that is called again and again with records of the same shape allocates nothing.
template <class T>
class RecordLog {
public:
    explicit RecordLog(std::size_t limit) : limit_(limit) {}

    void Add(const T& record) {
        if (count_ < slots_.size()) {
            slots_[count_] = record;
        } else {
            slots_.push_back(record);
        }
        Added();
    }
    // The next slot to fill in place (a used slot keeps its old content: the caller sets every member).
    template <class Fill>
    void Emplace(const Fill& fill) {
        if (count_ == slots_.size()) slots_.emplace_back();
        fill(slots_[count_]);
        Added();
    }

    std::vector<T> Records() const {
        return std::vector<T>(slots_.begin(), slots_.begin() + static_cast<std::ptrdiff_t>(count_));
    }
    std::size_t size() const { return count_; }
    void Clear() { count_ = 0; }

private:
    void Added() {
        ++count_;
        if (count_ <= limit_) return;
        const std::size_t dropped = count_ / 2;
        std::rotate(slots_.begin(), slots_.begin() + static_cast<std::ptrdiff_t>(dropped),
                    slots_.begin() + static_cast<std::ptrdiff_t>(count_));
        count_ -= dropped;
    }

    std::size_t limit_;
    std::vector<T> slots_;
    std::size_t count_ = 0;
};

}  // namespace sdk
