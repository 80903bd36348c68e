/*
 * Decides where a label's links open; the label's own flag is tested first, so the shared contexts
 * are asked only when it is set.
 */
#include "consent/GdprLabelLink.hpp"

#include "consent/CompliancePages.hpp"
#include "model/Contexts.hpp"

namespace corvane {

bool GdprLabelLink::ShowWebView() const {
    return UseWebView && CompliancePages::UseWebView(Contexts::sharedInstance());
}

}  // namespace corvane
