#pragma once
// The navigation strip that the rooms with a record show under their board: start, back
// five, back, next, next five, end and the jump to a move number (Btn_goStart ...
// Btn_goEnd, Btn_goJump). The names, symbols and tips are one table here; each room
// places the buttons, sizes them and tells what a step does.
#include <QString>

#include <initializer_list>

class QFont;
class QPushButton;
class QWidget;
class TKQGOLangDic;
class TKQGoResourceMIX;
class TKQImgGdiBitBtn;

namespace KQNavStrip {

// The strip's buttons in their order; the six moves first, the jump last.
enum Step { Start, Pres5, Pres, Next, Next5, End, Jump };
constexpr int MoveCount = 6;
constexpr int StepCount = 7;

// The button's object name ("Btn_goStart" ...).
const char* objectName(Step s);
// The caption: the arrow symbols ("|◀", "◀◀" ...), or the plain ones ("|<", "<<" ...,
// the jump "Go") of the rooms drawn with text only.
QString symbol(Step s);
QString plainSymbol(Step s);
// The tip (HINT_GOSTART ... HINT_GOJUMP).
QString hint(const TKQGOLangDic& lang, Step s);

// The six move buttons made by make(step), into the fields in strip order.
template <class Button, class Make>
void makeMoves(std::initializer_list<Button**> fields, Make make)
{
    int i = 0;
    for (Button** f : fields)
        *f = make(Step(i++));
}

// A push button of the strip: its name and caption, and the tip when lang is given.
QPushButton* pushButton(QWidget* parent, Step s, const QString& caption, const TKQGOLangDic* lang = nullptr);

// A picture button of the strip with the plain caption; its minimum size (40, 28) after
// make's.
TKQImgGdiBitBtn* pictureButton(QWidget* parent, Step s, TKQImgGdiBitBtn* (*make)(QWidget*, const char*));

// The picture buttons' skin, tips and pictures (the resource's direction pictures; the
// moves lose their caption, the jump keeps it). buttons holds count buttons in strip order.
void dress(TKQImgGdiBitBtn* const* buttons, int count, const QFont& font, const TKQGOLangDic& lang,
           const TKQGoResourceMIX* res);

} // namespace KQNavStrip
