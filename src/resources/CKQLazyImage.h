#pragma once
// A picture of a resource pack kept as the pack's bytes and decoded the first time it
// is used: a pack's large pictures (boards, backgrounds) cost their encoded size until
// a window draws them. Read as a QImage wherever one is taken (const QImage&), or through
// image(); a QImage assigned to it is kept as it is. Copies share the one picture, decoded
// once for all of them. Used from the GUI thread only.
#include <QByteArray>
#include <QImage>
#include <QList>
#include <memory>
#include <utility>

class TKQLazyImage
{
public:
    using Decoder = QImage (*)(const QByteArray& bytes);

    TKQLazyImage() = default;
    TKQLazyImage(const QImage& image) : m_state(std::make_shared<TState>(TState{{}, image, nullptr})) {}
    // The picture that decode makes of bytes, when first asked for.
    TKQLazyImage(QByteArray bytes, Decoder decode)
        : m_state(std::make_shared<TState>(TState{std::move(bytes), {}, decode}))
    {}
    TKQLazyImage& operator=(const QImage& image) { return *this = TKQLazyImage(image); }

    const QImage& image() const
    {
        static const QImage none;
        if (!m_state)
            return none;
        if (m_state->decode) {
            m_state->image = m_state->decode(m_state->bytes);
            m_state->decode = nullptr;
            m_state->bytes.clear();
        }
        return m_state->image;
    }
    operator const QImage&() const { return image(); }
    // Whether the picture has been made (or was given made).
    bool decoded() const { return !m_state || !m_state->decode; }

    // Every picture of list, decoded.
    static QList<QImage> images(const QList<TKQLazyImage>& list)
    {
        QList<QImage> out;
        out.reserve(list.size());
        for (const TKQLazyImage& each : list)
            out << each.image();
        return out;
    }

    bool isNull() const { return image().isNull(); }
    int width() const { return image().width(); }
    int height() const { return image().height(); }
    QSize size() const { return image().size(); }

private:
    struct TState
    {
        QByteArray bytes;
        QImage image;
        Decoder decode;
    };
    std::shared_ptr<TState> m_state;
};
