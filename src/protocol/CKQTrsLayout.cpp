/*
 * Builds request bodies from layout texts and sends them, and reads the few received values that
 * need more than a plain conversion. KQ_SendForm first tests the parameter count with
 * KQ_LayoutTakes, because the builder indexes the parameter list without a check of its own. The
 * builder then walks the text once, opening a Sequence at a bracket, and notes a parameter that
 * cannot be converted. That note is complete only after value() has returned, so it is tested
 * between building and sending.
 */
#include "protocol/CKQTrsLayout.h"

namespace KQLay {

std::optional<QChar> Read<QChar>::from(const TKQGONETSERObject* v)
{
    const auto text = TKQTrsBodyReader::as<QString>(v);
    if (!text || text->isEmpty())
        return std::nullopt;
    return text->at(0);
}

std::optional<QByteArray> Read<QByteArray>::from(const TKQGONETSERObject* v)
{
    if (!v || v->get_Type() != KQWireTag::String)
        return std::nullopt;
    return static_cast<const TKQGONETSERStringObject*>(v)->get_Bytes();
}

std::optional<QStringList> StrsCut::from(const TKQGONETSERObject* v)
{
    if (!TKQTrsBodyReader(v).isSequence())
        return std::nullopt;
    QStringList out;
    get_StrListBySERSeq(v, &out);
    return out;
}

// Reads one layout value at pos and builds it; pos moves past it.
class TKQLayoutBuilder
{
public:
    TKQLayoutBuilder(const char* layout, const QStringList& p, const QString& ownId)
        : m_s(layout)
        , m_p(p)
        , m_ownId(ownId)
    {}

    TKQSERObjectPtr value()
    {
        skipSpaces();
        const char c = m_s[m_pos];
        if (c == '[') {
            ++m_pos;
            auto seq = std::make_unique<TKQGONETSERSequenceObject>();
            for (skipSpaces(); m_s[m_pos] && m_s[m_pos] != ']'; skipSpaces())
                appendTo(*seq);
            if (m_s[m_pos] == ']')
                ++m_pos;
            return seq;
        }
        ++m_pos;
        if (c == 'U')
            return std::make_unique<TKQGONETSERStringObject>(m_ownId);
        return param(c, number());
    }
    bool bad() const { return m_bad; }

private:
    // One layout value appended to seq; "S2*" appends one value a parameter from p2 on.
    void appendTo(TKQGONETSERSequenceObject& seq)
    {
        const char c = m_s[m_pos];
        if (c == 'U' || c == '[') {
            seq.append(value());
            return;
        }
        ++m_pos;
        const int index = number();
        if (m_s[m_pos] != '*') {
            seq.append(param(c, index));
            return;
        }
        ++m_pos;
        // With four parameters S2* appends p2 and p3; with two it appends nothing.
        for (int i = index; i < m_p.size(); ++i)
            seq.append(param(c, i));
    }
    // Parameter index as the kind letter c says.
    TKQSERObjectPtr param(char c, int index)
    {
        const QString& text = m_p[index];
        if (c == 'b')
            return std::make_unique<TKQGONETSERBooleanObject>(text == u"1");
        const qint32 kind = c == 'I'   ? TKQGONETUtils::KIND_INTEGER
                            : c == 'B' ? TKQGONETUtils::KIND_BOOLEAN
                                       : TKQGONETUtils::KIND_STRING;
        bool bad = false;
        TKQSERObjectPtr v = TKQGONETUtils::crt_ParamValue(text, kind, &bad);
        // Building goes on after a failed conversion, but the flag stays set, so KQ_SendForm sends
        // nothing.
        m_bad = m_bad || bad;
        return v;
    }
    void skipSpaces()
    {
        while (m_s[m_pos] == ' ')
            ++m_pos;
    }
    int number()
    {
        int n = 0;
        while (m_s[m_pos] >= '0' && m_s[m_pos] <= '9')
            n = n * 10 + (m_s[m_pos++] - '0');
        return n;
    }

    const char* m_s;
    int m_pos = 0;
    // A reference, so the caller's list must outlive the builder.
    const QStringList& m_p;
    QString m_ownId;
    bool m_bad = false;
};

} // namespace KQLay

bool KQ_LayoutTakes(const char* layout, qsizetype n)
{
    int count = 0;
    bool more = false; // a rest or a trailing "..."
    // The highest index counts, not the number of letters: "S0 S2" takes exactly 3 parameters, "I0
    // S1*" takes 1 or more.
    for (const char* c = layout; *c; ++c) {
        if (*c == '.') {
            more = true;
            continue;
        }
        if (*c != 'I' && *c != 'S' && *c != 'B' && *c != 'b')
            continue;
        int index = 0;
        // c stops on the last digit, so c[1] below is the character after the number and the
        // loop's own step moves there.
        while (c[1] >= '0' && c[1] <= '9')
            index = index * 10 + (*++c - '0');
        if (c[1] == '*') {
            more = true;
            count = std::max(count, index);
        } else {
            count = std::max(count, index + 1);
        }
    }
    return more ? n >= count : n == count;
}

TKQSendResult KQ_SendForm(const TKQTrsReceivers& r, const TKQSendForm& form, const QStringList& p)
{
    if (!r.main || !KQ_LayoutTakes(form.layout, p.size()))
        return TKQSendResult::NotSent;
    // The own user id is fetched here because a U in the layout stands for it and takes no
    // parameter.
    KQLay::TKQLayoutBuilder builder(form.layout, p, r.main->get_OwnUserId());
    TKQSERObjectPtr body = builder.value();
    if (builder.bad())
        return TKQSendResult::BadParameter;
    return KQ_SendBuilt(r, form.msgType, form.operation, std::move(body));
}
