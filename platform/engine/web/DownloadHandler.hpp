#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// Receives a response body as it arrives. A handler that refuses a chunk ends the request with a
// data-processing error; what it kept so far stays readable.
class DownloadHandler {
public:
    virtual ~DownloadHandler() = default;

    // Returns false to refuse the data.
    virtual bool ReceiveData(std::string_view chunk) = 0;
    // The body received so far as text.
    virtual const std::string& text() const = 0;

protected:
    DownloadHandler() = default;
};

// Keeps the whole body.
class DownloadHandlerBuffer final : public DownloadHandler {
public:
    bool ReceiveData(std::string_view chunk) override {
        data_.append(chunk);
        return true;
    }
    const std::string& text() const override { return data_; }

private:
    std::string data_;
};

// Refuses every body: the request ends with a data-processing error as soon as body bytes arrive.
class DownloadHandlerRefusing final : public DownloadHandler {
public:
    bool ReceiveData(std::string_view) override { return false; }
    const std::string& text() const override { return empty_; }

private:
    std::string empty_;
};

}  // namespace engine
