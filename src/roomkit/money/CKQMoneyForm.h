#pragma once
// The common look of the bet, bet-information and money-transfer windows: a window of
// its own (no parent; it belongs to the host's owner window, which it stays above) in the
// main window's extra big font, with a background picture
// stretched over it, and helpers that make its labels, shape labels, amount field and
// light image buttons.
#include <QImage>
#include <QWidget>

class IKQMoneyDlgHost;
class QLabel;
class QLineEdit;
class TKQImage;
class TKQImgGdiBitBtn;
class TSShapeLabel;

class TKQMoneyForm : public QWidget
{
    Q_OBJECT
public:
    // bgIndex: the picture of the resource holder's background list.
    // A window of its own; with a parent it goes with the parent.
    TKQMoneyForm(IKQMoneyDlgHost* host, int bgIndex, QSize size, QWidget* parent = nullptr);

    TKQImage* Img_AllBg = nullptr;

protected:
    QLabel* makeLabel(const char* name, const QString& text, const QColor& color, bool bold, QRect geo);
    TSShapeLabel* makeShape(const char* name, QRect geo);
    QLineEdit* makeAmountEdit(const char* name, QRect geo);
    TKQImgGdiBitBtn* makeButton(const char* name, const QString& caption, QRect geo);
    // The amount field's change: the separators put in again, the caret at the end.
    static void regroup(QLineEdit* edit);
    // An amount with separators.
    static QString money(qint64 v);
    static QString money(const QString& v);
    // A picture dimmed when it is too light for the captions.
    static QImage readable(const QImage& pic);

    void showEvent(QShowEvent* event) override;

    IKQMoneyDlgHost* m_host;
};
