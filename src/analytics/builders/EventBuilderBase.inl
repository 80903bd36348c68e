#pragma once

#include "async/Waits.hpp"

namespace corvane {

template <class TBuilder, class TInterface>
async::Task<void> EventBuilderBase<TBuilder, TInterface>::WarnLater(EventBuilderBase* builder,
                                                                    std::shared_ptr<bool> cancelled,
                                                                    int delayMilliseconds) {
    co_await async::Delay(delayMilliseconds / 1000.0);
    if (*cancelled || builder->IsSendWarningSuppressed) co_return;
    Shared().logger->Error("Event " + builder->EventName +
                           " was created but was not sent within 5000 Milliseconds. You may have forgotten to call "
                           "builder.Send().\nIf this is intended behaviour then try setting "
                           "builder.SuppressSendWarning(true)");
}

}  // namespace corvane
