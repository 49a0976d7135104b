#pragma once

// The look every window of the program shares, whatever the desktop it runs on:
// Qt's Fusion style, with the touches the program has always had (a password
// edit shows one "*" per typed character). Called once, right after the
// application object is created.
void applyProgramStyle();
