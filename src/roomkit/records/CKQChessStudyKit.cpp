/*
 * Supplies the non-template helpers of the study windows: language texts, styled buttons with
 * optional pictures, the placing of two corner buttons, and memo output. Nothing is kept between
 * calls; each helper works on the widgets passed in, and texts are read from the room host at the
 * moment of the call. Missing texts, pictures or notes are tolerated: the helper returns an empty
 * string or leaves the widget as it was.
 */
#include "roomkit/records/CKQChessStudyKit.h"

#include "resources/CKQGOLangDic.h"
#include "roomkit/host/CKQRoomHost.h"

#include <QIcon>

const TKQGOLangDic* KQChessStudyKit::lang()
{
    return KQRoomHost() ? &KQRoomHost()->LANG_DIC() : nullptr;
}

// The key is a pointer to a member of the dictionary, so the compiler checks the field name and
// one lookup serves every text.
QString KQChessStudyKit::text(QString TKQGOLangDic::*key)
{
    const TKQGOLangDic* l = lang();
    return l ? l->*key : QString();
}

QPushButton* KQChessStudyKit::button(QWidget* parent, const char* name, const QString& caption, Skin skin)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    switch (skin) {
    case Skin::Light:
        b->setStyleSheet(
            QStringLiteral("QPushButton{border:1px solid #8aa4c0;border-radius:3px;padding:3px 8px;color:#10305a;"
                           "background:qlineargradient(x1:0,y1:0,x2:0,y2:1,stop:0 #ffffff,stop:1 #d6e4f2)}"
                           "QPushButton:hover{border-color:#3f6ea0}"
                           "QPushButton:pressed,QPushButton:checked{background:#b9cfe6}"
                           "QPushButton:disabled{color:#8c8c8c;border-color:#b8c4d0;background:#eef2f6}"));
        break;
    case Skin::Dark:
        b->setStyleSheet(
            QStringLiteral("QPushButton{border:1px solid #27476b;border-radius:3px;padding:2px 8px;color:white;"
                           "background:qlineargradient(x1:0,y1:0,x2:0,y2:1,stop:0 #5b7fa8,stop:1 #2f4f78)}"
                           "QPushButton:hover{border-color:#0d2440}"
                           "QPushButton:disabled{color:#c8c8c8;background:#8094aa}"));
        break;
    case Skin::Small:
        b->setFlat(true);
        b->setFixedSize(20, 20);
        b->setStyleSheet(QStringLiteral("QPushButton{border:none;padding:0;color:#5a4a2a;font-weight:bold}"
                                        "QPushButton:hover{border:1px solid #8a7a55}"));
        break;
    }
    return b;
}

void KQChessStudyKit::setIcon(QPushButton* b, const QList<QImage>* on, const QList<QImage>* off, int idx)
{
    // Leaving before the caption is touched keeps a button without a picture readable by its text.
    if (!on || idx < 0 || idx >= on->size() || (*on)[idx].isNull())
        return;
    QIcon icon(QPixmap::fromImage((*on)[idx]));
    // The disabled picture is optional; without one, Qt derives a greyed form from the normal
    // picture.
    if (off && idx < off->size() && !(*off)[idx].isNull())
        icon.addPixmap(QPixmap::fromImage((*off)[idx]), QIcon::Disabled);
    b->setIcon(icon);
    // A caption such as "<<" is cleared, while one of three or more characters stays beside the
    // icon.
    if (b->text().size() <= 2) // a glyph standing in for the picture
        b->setText(QString());
}

void KQChessStudyKit::placeCorner(QWidget* panel, QPushButton* showCod, QPushButton* trsBoard)
{
    // In a 600x500 panel a 20x20 button lands at (579, 471). It must move first, since the other
    // button's place is taken from its new position.
    showCod->move(panel->width() - showCod->width() - 1, panel->height() - showCod->height() - 9);
    trsBoard->move(showCod->x(), showCod->y() - trsBoard->width() - 12);
    // Raised so that sibling widgets in the panel do not cover the buttons.
    showCod->raise();
    trsBoard->raise();
}

void KQChessStudyKit::addInfo(QPlainTextEdit* memo, const QStringList& lines)
{
    if (lines.isEmpty())
        return;
    memo->appendPlainText(QStringLiteral("----------"));
    // A value the record does not know leaves its line empty: it is not shown.
    for (const QString& l : lines)
        if (!l.isEmpty())
            memo->appendPlainText(l);
}

void KQChessStudyKit::showStepNote(QPlainTextEdit* memo, const QString& note)
{
    if (note.isEmpty())
        return;
    for (const QString& l :
         {QStringLiteral(" "), QStringLiteral(" =============="), note, QStringLiteral(" ==============")})
        memo->appendPlainText(l);
}
