// The handlers that the window description binds to the controls' events.
#pragma once

#include <cstdint>

#include "platform/exui/ExUi.h"

void OnInstallClicked();
void OnBrowseClicked();
void OnCompanyLabelReleased(int32_t position, int32_t keys);
void OnTryNowClicked();

// Every handler the description may name, for the window layer to bind.
extern const ExUi::HandlerEntry kSetupHandlers[];
extern const int32_t kSetupHandlerCount;
