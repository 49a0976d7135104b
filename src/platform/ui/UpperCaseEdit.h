#pragma once

class QLineEdit;

enum class LetterCase { Normal, Upper, Lower };

// Turns what is typed into the edit into capitals (or small letters) as it is
// typed; the edit keeps its other behaviour: echo, length limit, signals.
void setLetterCase(QLineEdit* edit, LetterCase letterCase);
inline void makeUpperCase(QLineEdit* edit) {
    setLetterCase(edit, LetterCase::Upper);
}

// A number edit: a typed "." (also the keypad's) becomes the decimal comma.
void makeDecimalCommaEdit(QLineEdit* edit);

// A password edit: one "*" per typed character.
void makePasswordEdit(QLineEdit* edit, bool password = true);
