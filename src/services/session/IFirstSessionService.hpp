#pragma once

namespace corvane {

// Tells whether this run is the first start of the installation (cleared when the app resumes from a pause).
class IFirstSessionService {
public:
    virtual ~IFirstSessionService() = default;
    virtual bool IsFirstSession() const = 0;

protected:
    IFirstSessionService() = default;
    IFirstSessionService(const IFirstSessionService&) = default;
    IFirstSessionService& operator=(const IFirstSessionService&) = default;
};

}  // namespace corvane
