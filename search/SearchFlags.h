// The search flags of find-in-document, as the Find dialog's options set them.
#pragma once

constexpr int searchUpwards = 1;
constexpr int searchMatchCase = 2; // plain text only
constexpr int searchRegularExpression = 4;
