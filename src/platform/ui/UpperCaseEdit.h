#pragma once

class QLineEdit;

// Turns what is typed into the edit into capitals as it is typed (the edit keeps
// its other behaviour: password echo, length limit, signals).
void makeUpperCase(QLineEdit* edit);
