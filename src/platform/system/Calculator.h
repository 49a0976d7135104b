#pragma once

// Starts the desktop's calculator program, detached, and returns at once.
// On Windows that is calc.exe; elsewhere the first calculator found on the PATH
// among the usual desktop ones. False when none could be started; callers that
// offer the calculator as a convenience simply ignore that.
bool startCalculator();
