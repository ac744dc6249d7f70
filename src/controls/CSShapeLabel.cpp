#include "controls/CSShapeLabel.h"

#include <QLabel>
#include <QPainter>

TKQShape::TKQShape(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TKQShape::set_Shape(TShapeType s)
{
    m_shape = s;
    update();
}

void TKQShape::set_Pen(const QPen& p)
{
    m_pen = p;
    update();
}

void TKQShape::set_Brush(const QBrush& b)
{
    m_brush = b;
    update();
}

void TKQShape::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, m_shape != stRectangle);
    p.setPen(m_pen);
    p.setBrush(m_brush);
    const qreal w = m_pen.style() == Qt::NoPen ? 0 : m_pen.widthF();
    const QRectF r = QRectF(rect()).adjusted(w / 2, w / 2, -w / 2, -w / 2);
    switch (m_shape) {
    case stRectangle:
        p.drawRect(QRect(0, 0, width() - 1, height() - 1));
        break;
    case stRoundRect: {
        const qreal rad = qMin(r.width(), r.height()) / 4;
        p.drawRoundedRect(r, rad, rad);
        break;
    }
    case stEllipse:
        p.drawEllipse(r);
        break;
    }
}

// ---- shape label ----------------------------------------------------------------------

TSShapeLabel::TSShapeLabel(QWidget* parent) : QWidget(parent)
{
    Out_Shape = new TKQShape(this);
    Out_Shape->setObjectName(QStringLiteral("Out_Shape"));
    Show_Label = new QLabel(this);
    Show_Label->setObjectName(QStringLiteral("Show_Label"));
    Show_Label->setTextFormat(Qt::PlainText); // names and texts from outside, never markup
    Show_Label->setAttribute(Qt::WA_TranslucentBackground);
    resize(100, 24);
    placeLabel();
}

QString TSShapeLabel::Caption() const
{
    return Show_Label->text();
}
void TSShapeLabel::set_Caption(const QString& s)
{
    Show_Label->setText(s);
    placeLabel();
}
QFont TSShapeLabel::Font() const
{
    return Show_Label->font();
}
void TSShapeLabel::set_Font(const QFont& f)
{
    Show_Label->setFont(f);
    placeLabel();
}
TKQShape::TShapeType TSShapeLabel::OutShape() const
{
    return Out_Shape->Shape();
}
void TSShapeLabel::set_OutShape(TKQShape::TShapeType s)
{
    Out_Shape->set_Shape(s);
}
QBrush TSShapeLabel::OutBrush() const
{
    return Out_Shape->Brush();
}
void TSShapeLabel::set_OutBrush(const QBrush& b)
{
    Out_Shape->set_Brush(b);
}
QPen TSShapeLabel::OutPen() const
{
    return Out_Shape->Pen();
}
void TSShapeLabel::set_OutPen(const QPen& p)
{
    Out_Shape->set_Pen(p);
}

void TSShapeLabel::set_S_Alignment(TAlignment a)
{
    if (a != s_LabAlignment) {
        s_LabAlignment = a;
        placeLabel();
    }
}

void TSShapeLabel::set_S_Spacing(int v)
{
    if (v != s_LabSpacing) {
        s_LabSpacing = v;
        placeLabel();
    }
}

void TSShapeLabel::placeLabel()
{
    Out_Shape->setGeometry(rect());
    Show_Label->adjustSize();
    const int top = qMax(0, (height() - Show_Label->height()) / 2);
    const int left = s_LabAlignment == taLeftJustify ? s_LabSpacing : qMax(0, (width() - Show_Label->width()) / 2);
    Show_Label->move(left, top);
}

// ---- shape group ----------------------------------------------------------------------

TSShapeGroup::TSShapeGroup(QWidget* parent) : QWidget(parent)
{
    In_Shape = new TKQShape(this);
    In_Shape->setObjectName(QStringLiteral("In_Shape"));
    Out_Shape = new TKQShape(this);
    Out_Shape->setObjectName(QStringLiteral("Out_Shape"));
    for (TKQShape* s : {In_Shape, Out_Shape}) {
        s->set_Shape(TKQShape::stRoundRect);
        s->set_Brush(Qt::NoBrush);
    }
    Out_Shape->set_Pen(QPen(palette().color(QPalette::Dark), 1));
    In_Shape->set_Pen(QPen(Qt::white, 1));
    Show_Label = new QLabel(this);
    Show_Label->setObjectName(QStringLiteral("Show_Label"));
    Show_Label->setAutoFillBackground(true);
    Show_Label->move(8, 0);
    resize(200, 100);
    to_SetResize();
}

QString TSShapeGroup::Caption() const
{
    return Show_Label->text();
}
void TSShapeGroup::set_Caption(const QString& s)
{
    Show_Label->setText(s);
    Show_Label->adjustSize();
}
QFont TSShapeGroup::Font() const
{
    return Show_Label->font();
}
void TSShapeGroup::set_Font(const QFont& f)
{
    Show_Label->setFont(f);
    to_SetResize();
}
QColor TSShapeGroup::Label_Color() const
{
    return Show_Label->palette().color(QPalette::Window);
}
void TSShapeGroup::set_Label_Color(const QColor& c)
{
    QPalette pal = Show_Label->palette();
    pal.setColor(QPalette::Window, c);
    Show_Label->setPalette(pal);
}
TKQShape::TShapeType TSShapeGroup::OutShape() const
{
    return Out_Shape->Shape();
}
void TSShapeGroup::set_OutShape(TKQShape::TShapeType s)
{
    if (s == Out_Shape->Shape())
        return;
    Out_Shape->set_Shape(s);
    In_Shape->set_Shape(s);
}
void TSShapeGroup::set_OutBrush(const QBrush& b)
{
    Out_Shape->set_Brush(b);
}
void TSShapeGroup::set_OutPen(const QPen& p)
{
    Out_Shape->set_Pen(p);
}
void TSShapeGroup::set_InBrush(const QBrush& b)
{
    In_Shape->set_Brush(b);
}
void TSShapeGroup::set_InPen(const QPen& p)
{
    In_Shape->set_Pen(p);
}

void TSShapeGroup::to_SetResize()
{
    Show_Label->adjustSize();
    const int W = width(), H = height(), h = Show_Label->height();
    Out_Shape->setGeometry(0, h / 2, W - 1, H - h / 2 - 1);
    In_Shape->setGeometry(1, Out_Shape->y() + 1, Out_Shape->width(), Out_Shape->height());
    Show_Label->raise();
}
