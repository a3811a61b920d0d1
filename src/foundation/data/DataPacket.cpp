// The old platform's XML client-dataset packet: DATAPACKET / METADATA / FIELDS / ROWDATA.
#include "foundation/data/ClientDataSet.h"
#include "foundation/data/ClientDataSetImpl.h"
#include "foundation/data/DataValue.h"
#include "platform/Ansi.h"
#include "platform/ArquivoInteiro.h"
#include "platform/ValueText.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QXmlStreamReader>

using Impl = TClientDataSet::Impl;

namespace {
// RowState values of the packet's change log.
enum { rsOriginal = 1, rsDeleted = 2, rsInserted = 4, rsModified = 8 };

// Every rejection of a packet goes through here. Callers put nothing after the call to stop the
// bad value from being used, so it has to keep throwing rather than return.
[[noreturn]] void badPacket(const QString &reason) {
    throw EDatabaseError(QStringLiteral("Pacote de dados inválido: %1").arg(reason));
}

// Used for attribute names and values alike. The writers put values between double quotes, so the
// double quote is escaped and the apostrophe can go out as it is.
void appendEscaped(QString &out, const QString &s) {
    for (const QChar c : s) {
        switch (c.unicode()) {
        case '&':
            out += QLatin1String("&amp;");
            break;
        case '<':
            out += QLatin1String("&lt;");
            break;
        case '>':
            out += QLatin1String("&gt;");
            break;
        case '"':
            out += QLatin1String("&quot;");
            break;
        // An XML parser turns a raw tab or line break inside an attribute value into a space.
        // Written as character references, they come back as the same characters, so multi-line
        // texts survive a save and a load.
        case '\r':
            out += QLatin1String("&#13;");
            break;
        case '\n':
            out += QLatin1String("&#10;");
            break;
        case '\t':
            out += QLatin1String("&#9;");
            break;
        default:
            out += c;
        }
    }
}

// Drops the zeros after the decimal point, and the point itself when nothing is left behind it:
// "-12.3400" becomes "-12.34" and "5.0000" becomes "5". The trimming depends on ToString giving
// decimals; without a point, "100" would shrink to "1".
QString moneyText(const Currency &c) {
    QString s = c.ToString(); // "-12.3400"
    while (s.endsWith(QLatin1Char('0')))
        s.chop(1);
    // The loop stops at the point, so whole amounts arrive here as "5." and zero as "0.".
    if (s.endsWith(QLatin1Char('.')))
        s.chop(1);
    return s;
}

// The milliseconds follow the seconds with no separator and are padded to three digits: 5 ms after
// 10:11:12 gives "10:11:12005". The padding matters, because parseTime fills short digits from the
// right and would read "10:11:125" as 500 ms.
QString timeText(const QTime &t) {
    return t.toString(QStringLiteral("HH:mm:ss")) +
           QStringLiteral("%1").arg(t.msec(), 3, 10, QLatin1Char('0'));
}

// Memo texts go out in the old code page when it can hold them, so old readers see the same bytes.
QByteArray memoBytes(const QString &s) {
    // Converting there and back shows whether the code page lost a character. If the text differs
    // afterwards, the whole memo goes out as UTF-8, never a mixture of the two.
    const QByteArray ansi = ToAnsi(s);
    return FromAnsi(ansi) == s ? ansi : s.toUtf8();
}

// Counterpart of memoBytes. The packet doesn't say which encoding a memo used, so UTF-8 is tried
// first and bytes that are not valid UTF-8 are taken as the old code page.
QString memoText(const QByteArray &bytes) {
    QStringDecoder dec(QStringDecoder::Utf8);
    // Decoding happens when the result becomes a QString, so hasError tells something only after
    // this line.
    const QString s = dec(bytes);
    return dec.hasError() ? FromAnsi(bytes) : s;
}

// Gives the unescaped attribute text of a value that is not null; writeRow leaves nulls out and
// does the escaping. What is written for a type here must be a form that readValue accepts for the
// type name writeField declares.
QString valueText(const TFieldDef &f, const QVariant &v) {
    switch (f.DataType) {
    case TFieldType::ftSmallint:
    case TFieldType::ftInteger:
    case TFieldType::ftLargeint:
        return QString::number(v.toLongLong());
    case TFieldType::ftFloat:
        // The shortest form that still reads back as the same double, so 0.1 is written as "0.1"
        // and nothing is lost on reload.
        return QString::number(v.toDouble(), 'g', QLocale::FloatingPointShortest);
    case TFieldType::ftCurrency:
        return moneyText(v.value<Currency>());
    case TFieldType::ftDate:
        return v.toDate().toString(QStringLiteral("yyyyMMdd"));
    case TFieldType::ftTime:
        return timeText(v.toTime());
    case TFieldType::ftTimeStamp: {
        const QDateTime dt = v.toDateTime();
        // For example "20240131T10:11:12005". The load splits the text at the 'T', which neither
        // half contains.
        return dt.date().toString(QStringLiteral("yyyyMMdd")) + QLatin1Char('T') + timeText(dt.time());
    }
    case TFieldType::ftBoolean:
        return v.toBool() ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    case TFieldType::ftBlob:
        // Although the field type is declared as bin.hex, the content is Base64 here and in
        // readValue.
        return QString::fromLatin1(v.toByteArray().toBase64());
    case TFieldType::ftMemo:
        return QString::fromLatin1(memoBytes(v.toString()).toBase64());
    default:
        return TDataValue::ToText(v);
    }
}

// Writes the FIELD element of one column. The type names and subtypes chosen here are the ones
// readFieldDef maps back, so a change on one side needs the same change on the other. `index` is
// the field's position and also its column in the store.
void writeField(QString &out, const TFieldDef &f, const TLargeVector<Impl::Row> &rows, const TColumnStore &store,
                int index) {
    QString type, subtype;
    // A width of 0 or a decimals of -1 means the attribute is left out.
    int width = 0, decimals = -1;
    switch (f.DataType) {
    case TFieldType::ftFixedChar:
        subtype = QStringLiteral("FixedChar");
        [[fallthrough]];
    case TFieldType::ftUnknown:
    case TFieldType::ftString: {
        type = QStringLiteral("string");
        width = f.Size;
        // A string field without a declared size gets the length of its longest text among the
        // live rows, counted in UTF-16 units. Starting at 1 keeps WIDTH present even when there
        // are no rows or all texts are empty.
        if (width <= 0) {
            width = 1;
            for (size_t ri = 0; ri < rows.size(); ++ri)
                if (rows[ri].alive)
                    width = qMax<int>(width, int(store.Get(int(ri), index).toString().size()));
        }
        break;
    }
    case TFieldType::ftSmallint:
        type = QStringLiteral("i2");
        break;
    case TFieldType::ftInteger:
        type = QStringLiteral("i4");
        break;
    case TFieldType::ftLargeint:
        type = QStringLiteral("i8");
        break;
    case TFieldType::ftFloat:
        type = QStringLiteral("r8");
        break;
    case TFieldType::ftCurrency:
        type = QStringLiteral("fixed");
        // Without a positive scale or precision the field is declared with 4 decimals and 18
        // digits, the same pair readFieldDef gives to money held in a float field.
        decimals = f.Scale > 0 ? f.Scale : 4;
        width = f.Precision > 0 ? f.Precision : 18;
        break;
    case TFieldType::ftDate:
        type = QStringLiteral("date");
        break;
    case TFieldType::ftTime:
        type = QStringLiteral("time");
        break;
    case TFieldType::ftTimeStamp:
        type = QStringLiteral("dateTime");
        break;
    case TFieldType::ftBoolean:
        type = QStringLiteral("boolean");
        break;
    case TFieldType::ftMemo:
        type = QStringLiteral("bin.hex");
        subtype = QStringLiteral("Text");
        break;
    case TFieldType::ftBlob:
        type = QStringLiteral("bin.hex");
        subtype = QStringLiteral("Binary");
        break;
    }
    out += QLatin1String("<FIELD attrname=\"");
    appendEscaped(out, f.Name);
    out += QLatin1String("\" fieldtype=\"") + type + QLatin1Char('"');
    if (f.Required)
        out += QLatin1String(" required=\"true\"");
    if (!subtype.isEmpty())
        out += QLatin1String(" SUBTYPE=\"") + subtype + QLatin1Char('"');
    if (decimals >= 0)
        out += QLatin1String(" DECIMALS=\"") + QString::number(decimals) + QLatin1Char('"');
    if (width > 0)
        out += QLatin1String(" WIDTH=\"") + QString::number(width) + QLatin1Char('"');
    out += QLatin1String("/>");
}

// Writes one ROW element from either a row of the store or a list of original values, which is why
// it takes a TRowRef. A row state of 0 means unchanged and writes no RowState attribute.
void writeRow(QString &out, const QList<TFieldDef> &defs, TRowRef values, int rowState) {
    out += QLatin1String("<ROW");
    if (rowState != 0)
        out += QLatin1String(" RowState=\"") + QString::number(rowState) + QLatin1Char('"');
    for (int i = 0; i < defs.size(); ++i) {
        // A list of values may be shorter than the field list; the fields past its end count as
        // null.
        const QVariant v = size_t(i) < values.size() ? values[size_t(i)] : QVariant();
        if (TDataValue::IsNull(v))
            continue; // NULL: the attribute is left out
        out += QLatin1Char(' ');
        appendEscaped(out, defs.at(i).Name);
        out += QLatin1String("=\"");
        appendEscaped(out, valueText(defs.at(i), v));
        out += QLatin1Char('"');
    }
    out += QLatin1String("/>");
}

// ---- reading

QString decodePacket(const QByteArray &raw) {
    QByteArray bytes = raw;
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(bytes.mid(3));
    // The two bytes of the mark also tell the byte order, and are cut off before decoding.
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        QStringDecoder dec(bytes.startsWith("\xFF\xFE") ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE);
        return dec(bytes.mid(2));
    }
    static const QRegularExpression encodingDecl(
        QStringLiteral(R"(^\s*<\?xml[^>]*encoding\s*=\s*["']([^"']+)["'])"));
    // Latin-1 maps each byte to one character, so the declaration can be searched before the
    // encoding is known. Only the first 200 bytes are looked at.
    const auto m = encodingDecl.match(QString::fromLatin1(bytes.left(200)));
    const QString enc = m.hasMatch() ? m.captured(1).toLower() : QString();
    const bool ansiDeclared = enc.contains(QLatin1String("1252")) || enc.contains(QLatin1String("8859-1")) ||
                              enc == QLatin1String("latin1") || enc == QLatin1String("ansi");
    // A packet that declares UTF-8 takes this path too, so it still loads through the code page
    // when its bytes turn out not to be UTF-8.
    if (!ansiDeclared) {
        // No declaration means UTF-8, but the old program also wrote ANSI packets without one.
        QStringDecoder dec(QStringDecoder::Utf8);
        const QString s = dec(bytes);
        if (!dec.hasError())
            return s;
    }
    return FromAnsi(bytes);
}

// Seconds and milliseconds are optional: "10:11" is 10:11:00. Returns false for text of another
// shape or for an impossible time such as "25:00".
bool parseTime(const QString &s, QTime &out) {
    // "hh:mm:ss" with optional milliseconds written straight after ("10:11:12000") or after '.'
    static const QRegularExpression re(
        QStringLiteral(R"(^(\d{1,2}):(\d{2})(?::(\d{2})(?:[.,]?(\d{1,3}))?)?$)"));
    const auto m = re.match(s.trimmed());
    if (!m.hasMatch())
        return false;
    const QString msText = m.captured(4);
    // Short digits are a decimal fraction, so they are filled with zeros on the right:
    // "10:11:12.5" gives 500 ms, while "10:11:12005" gives 5 ms.
    const int ms = msText.isEmpty() ? 0 : msText.leftJustified(3, QLatin1Char('0')).toInt();
    out = QTime(m.captured(1).toInt(), m.captured(2).toInt(),
                m.captured(3).isEmpty() ? 0 : m.captured(3).toInt(), ms);
    return out.isValid();
}

// Tries the compact form that the writer uses, "20240131", and then ISO, "2024-01-31". On failure
// `out` is left an invalid date.
bool parseDate(const QString &s, QDate &out) {
    const QString t = s.trimmed();
    out = QDate::fromString(t, QStringLiteral("yyyyMMdd"));
    if (!out.isValid())
        out = QDate::fromString(t, Qt::ISODate);
    return out.isValid();
}

// A field definition with what the packet says about its encoding, which TFieldDef has no place
// for but readValue needs.
struct PacketField {
    TFieldDef def;
    // The memo's bytes are UTF-16 little endian, declared by the subtype WideText.
    bool wideMemo = false;
    bool moneyFloat = false;
};

// Maps a FIELD element to a field definition. Absent attributes read as empty text or 0, so only a
// missing name or an unknown type rejects the packet. Type names are compared exactly, subtypes
// without regard to case.
PacketField readFieldDef(const QXmlStreamAttributes &a) {
    PacketField pf;
    TFieldDef &f = pf.def;
    f.Name = a.value(QLatin1String("attrname")).toString();
    if (f.Name.isEmpty())
        badPacket(QStringLiteral("campo sem nome (attrname)"));
    const QString type = a.value(QLatin1String("fieldtype")).toString();
    const QString sub = a.value(QLatin1String("SUBTYPE")).toString();
    const int width = a.value(QLatin1String("WIDTH")).toInt();
    f.Required = a.value(QLatin1String("required")).compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
    if (type == QLatin1String("string") || type == QLatin1String("string.uni")) {
        f.DataType = sub.compare(QLatin1String("FixedChar"), Qt::CaseInsensitive) == 0
                         ? TFieldType::ftFixedChar
                         : TFieldType::ftString;
        // For string.uni the width counts bytes, two for each UTF-16 unit, so a WIDTH of 40
        // becomes a size of 20.
        f.Size = type == QLatin1String("string.uni") ? width / 2 : width;
    } else if (type == QLatin1String("i1") || type == QLatin1String("ui1") || type == QLatin1String("i2")) {
        f.DataType = TFieldType::ftSmallint;
    } else if (type == QLatin1String("ui2") || type == QLatin1String("i4")) {
        // Unsigned types move up to the next wider signed one: ui2 reaches 65535, which needs a
        // 32-bit integer, and ui4 needs 64 bits in the same way.
        f.DataType = TFieldType::ftInteger;
    } else if (type == QLatin1String("ui4") || type == QLatin1String("i8") || type == QLatin1String("ui8")) {
        // There is no wider type for ui8, so a value above the signed 64-bit maximum is rejected
        // later by readValue.
        f.DataType = TFieldType::ftLargeint;
    } else if (type == QLatin1String("r8") || type == QLatin1String("r4")) {
        pf.moneyFloat = sub.compare(QLatin1String("Money"), Qt::CaseInsensitive) == 0;
        f.DataType = pf.moneyFloat ? TFieldType::ftCurrency : TFieldType::ftFloat;
        // Amounts stored as floating point are kept as currency, so their text is parsed as an
        // exact decimal and not as a double.
        if (pf.moneyFloat) {
            f.Precision = 18;
            f.Scale = 4;
        }
    } else if (type == QLatin1String("fixed") || type == QLatin1String("fixedFMT")) {
        f.DataType = TFieldType::ftCurrency;
        // A packet without WIDTH or DECIMALS leaves 0 here, which writeField replaces with its
        // defaults on the next save.
        f.Precision = width;
        f.Scale = a.value(QLatin1String("DECIMALS")).toInt();
    } else if (type == QLatin1String("date")) {
        f.DataType = TFieldType::ftDate;
    } else if (type == QLatin1String("time")) {
        f.DataType = TFieldType::ftTime;
    } else if (type == QLatin1String("dateTime") || type == QLatin1String("SQLdateTime")) {
        f.DataType = TFieldType::ftTimeStamp;
    } else if (type == QLatin1String("boolean")) {
        f.DataType = TFieldType::ftBoolean;
    } else if (type == QLatin1String("bin.hex")) {
        const bool text = sub.compare(QLatin1String("Text"), Qt::CaseInsensitive) == 0;
        pf.wideMemo = sub.compare(QLatin1String("WideText"), Qt::CaseInsensitive) == 0;
        f.DataType = text || pf.wideMemo ? TFieldType::ftMemo : TFieldType::ftBlob;
    } else {
        badPacket(QStringLiteral("tipo '%1' do campo '%2' não suportado").arg(type, f.Name));
    }
    return pf;
}

// Turns an attribute's text into a value of the field's type, or rejects the whole packet with the
// text and the field's name. An empty attribute is valid for text fields but not for numbers,
// dates or booleans; null is told by the attribute being absent.
QVariant readValue(const PacketField &pf, const QString &text) {
    const TFieldDef &f = pf.def;
    bool ok = true;
    QVariant out;
    switch (f.DataType) {
    case TFieldType::ftString:
    case TFieldType::ftUnknown:
        out = text;
        break;
    case TFieldType::ftFixedChar:
        out = TDataValue::TrimFixedChar(text);
        break;
    case TFieldType::ftSmallint:
    case TFieldType::ftInteger: {
        const qlonglong v = text.trimmed().toLongLong(&ok);
        // Both types are held as int, so the limits are those of int. The narrowing below may cut
        // a value that is out of range, but the check after the switch throws before it can be
        // returned.
        ok = ok && v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max();
        out = int(v);
        break;
    }
    case TFieldType::ftLargeint:
        out = text.trimmed().toLongLong(&ok);
        break;
    case TFieldType::ftFloat:
        out = text.trimmed().toDouble(&ok);
        break;
    case TFieldType::ftCurrency: {
        const auto c = Currency::Parse(text.trimmed());
        ok = c.has_value();
        if (ok)
            out = QVariant::fromValue(*c);
        break;
    }
    case TFieldType::ftDate: {
        QDate d;
        ok = parseDate(text, d);
        out = d;
        break;
    }
    case TFieldType::ftTime: {
        QTime t;
        ok = parseTime(text, t);
        out = t;
        break;
    }
    case TFieldType::ftTimeStamp: {
        const qsizetype tpos = text.indexOf(QLatin1Char('T'));
        QDate d;
        // A date without a 'T' part stands for midnight of that day.
        QTime t(0, 0);
        ok =
            parseDate(tpos < 0 ? text : text.left(tpos), d) && (tpos < 0 || parseTime(text.mid(tpos + 1), t));
        out = MomentoLocal(d, t);
        break;
    }
    case TFieldType::ftBoolean: {
        const QString u = text.trimmed().toUpper();
        ok = u == QLatin1String("TRUE") || u == QLatin1String("FALSE");
        out = u == QLatin1String("TRUE");
        break;
    }
    case TFieldType::ftBlob:
    case TFieldType::ftMemo: {
        // Spaces around the text are dropped, but an invalid character inside it fails the
        // decoding instead of being skipped, so damaged content is not loaded as a shorter value.
        const auto r = QByteArray::fromBase64Encoding(text.trimmed().toLatin1(),
                                                      QByteArray::AbortOnBase64DecodingErrors);
        ok = bool(r);
        if (!ok)
            break;
        if (f.DataType == TFieldType::ftBlob) {
            out = *r;
        } else if (pf.wideMemo) {
            QStringDecoder dec(QStringDecoder::Utf16LE);
            // The decoder returns a deferred result; the explicit QString runs it and gives the
            // variant a real string.
            out = QString(dec(*r));
        } else {
            out = memoText(*r);
        }
        break;
    }
    }
    if (!ok)
        badPacket(QStringLiteral("valor '%1' inválido para o campo '%2'").arg(text, f.Name));
    return out;
}
} // namespace

// Writes the field definitions and then the live rows in the dataset's order, with pending changes
// marked by RowState. Each row index serves both d->rows and d->store, so the two must stay
// parallel.
QByteArray TClientDataSet::SaveToXml() const {
    QString out;
    out.reserve(4096);
    out += QLatin1String(
        "<?xml version=\"1.0\" standalone=\"yes\"?><DATAPACKET Version=\"2.0\"><METADATA><FIELDS>");
    for (int i = 0; i < d->defs.size(); ++i)
        writeField(out, d->defs.at(i), d->rows, d->store, i);
    out += QLatin1String("</FIELDS><PARAMS/></METADATA><ROWDATA>");
    for (int ri : d->order) {
        const Impl::Row &r = d->rows[size_t(ri)];
        if (!r.alive)
            continue;
        switch (r.status) {
        case TUpdateStatus::usUnmodified:
            writeRow(out, d->defs, d->store.Row(ri), 0);
            break;
        case TUpdateStatus::usInserted:
            writeRow(out, d->defs, d->store.Row(ri), rsInserted);
            break;
        case TUpdateStatus::usModified:
            // A modified row takes two ROW elements, first the original values and then the
            // current ones. LoadFromXml pairs them by this order, so nothing may be written
            // between them.
            writeRow(out, d->defs, d->Original(ri), rsOriginal);
            writeRow(out, d->defs, d->store.Row(ri), rsModified);
            break;
        case TUpdateStatus::usDeleted:
            // For a deleted row the original values are written, not any edits made before the
            // deletion.
            writeRow(out, d->defs, d->Original(ri), rsDeleted);
            break;
        }
    }
    out += QLatin1String("</ROWDATA></DATAPACKET>");
    return out.toUtf8();
}

// Replaces the dataset's content with the packet's. Everything is read into local variables first
// and the dataset is touched only after the last check, so a packet that is rejected leaves the
// current data as it was.
void TClientDataSet::LoadFromXml(const QByteArray &xml) {
    if (xml.trimmed().isEmpty())
        badPacket(QStringLiteral("conteúdo vazio"));
    QXmlStreamReader r(decodePacket(xml));
    QList<PacketField> fields;
    TColumnStore store;
    TLargeVector<Impl::Row> rows;
    // Original values of the modified rows, keyed by the row's index in `rows`.
    QHash<int, QVector<QVariant>> origs;
    bool storeReady = false;
    // The store gets its columns when the first row arrives. By then the field list is final,
    // because a FIELD after a row is rejected.
    auto addRow = [&](QVector<QVariant> &&values, TUpdateStatus status) {
        if (!storeReady) {
            QList<TFieldDef> defs;
            for (const PacketField &pf : fields)
                defs << pf.def;
            store.Reset(defs);
            storeReady = true;
        }
        Impl::AddRow(store, rows, std::move(values), status);
    };
    bool sawRoot = false, sawFields = false;
    QVector<QVariant> original; // an RowState=1 row waiting for its modified row
    bool hasOriginal = false;

    // An original that no modified row follows is kept as an unmodified row. With the states 1, 1,
    // 8, the first row is added as unmodified and the second becomes the original of the third.
    auto flushOriginal = [&] {
        if (hasOriginal) {
            addRow(std::move(original), TUpdateStatus::usUnmodified);
            original.clear();
            hasOriginal = false;
        }
    };

    // Elements not named below, such as METADATA and ROWDATA, are simply entered, so their
    // children are met in later turns. The loop also ends on a syntax error, which is checked
    // after it.
    while (!r.atEnd()) {
        if (r.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto name = r.name();
        if (!sawRoot) {
            if (name != QLatin1String("DATAPACKET"))
                badPacket(QStringLiteral("o elemento raiz deve ser DATAPACKET, não %1").arg(name.toString()));
            sawRoot = true;
        } else if (name == QLatin1String("FIELDS")) {
            sawFields = true;
        } else if (name == QLatin1String("FIELD")) {
            // Rows already read were sized for the fields known at that time, so a later field
            // would not fit them. A waiting original counts as a row although it is not in `rows`
            // yet.
            if (!sawFields || !rows.empty() || hasOriginal)
                badPacket(QStringLiteral("campo fora de FIELDS"));
            PacketField pf = readFieldDef(r.attributes());
            // Row attributes are matched to fields without regard to case, so two names differing
            // only in case would be ambiguous.
            for (const PacketField &other : fields)
                if (other.def.Name.compare(pf.def.Name, Qt::CaseInsensitive) == 0)
                    badPacket(QStringLiteral("campo '%1' repetido").arg(pf.def.Name));
            fields << pf;
            r.skipCurrentElement();
        } else if (name == QLatin1String("PARAMS")) {
            // Whatever is inside PARAMS is passed over, so that nothing nested there is taken for
            // a field or a row.
            r.skipCurrentElement();
        } else if (name == QLatin1String("ROW")) {
            if (!sawFields)
                badPacket(QStringLiteral("linhas antes da definição dos campos"));
            const QXmlStreamAttributes attrs = r.attributes();
            // All values start as null and stay so unless an attribute sets them, which mirrors
            // writeRow leaving nulls out.
            QVector<QVariant> values(fields.size());
            int rowState = 0;
            for (const QXmlStreamAttribute &a : attrs) {
                const QString an = a.name().toString();
                if (an == QLatin1String("RowState")) {
                    bool ok = false;
                    rowState = a.value().toInt(&ok);
                    if (!ok)
                        badPacket(QStringLiteral("RowState '%1' inválido").arg(a.value().toString()));
                    continue;
                }
                int idx = -1;
                for (int i = 0; i < fields.size() && idx < 0; ++i)
                    if (fields.at(i).def.Name.compare(an, Qt::CaseInsensitive) == 0)
                        idx = i;
                if (idx < 0)
                    continue; // attributes of no declared field are ignored, as the old reader did
                values[idx] = readValue(fields.at(idx), a.value().toString());
            }
            // Only the exact value 1 marks an original. The other states are tested as bits, in
            // the order inserted, modified, deleted: 9 (1 + 8) loads as modified and 12 (4 + 8) as
            // inserted.
            if (rowState == rsOriginal) {
                flushOriginal();
                original = std::move(values);
                hasOriginal = true;
            } else {
                TUpdateStatus status = TUpdateStatus::usUnmodified;
                if (rowState & rsInserted) {
                    flushOriginal();
                    status = TUpdateStatus::usInserted;
                } else if (rowState & rsModified) {
                    status = TUpdateStatus::usModified;
                    // The size of `rows` is the index the new row is about to get, so this must
                    // come before addRow. Without a preceding original, the row's own values serve
                    // as its original; they are copied because `values` is moved into the store
                    // below.
                    origs.insert(int(rows.size()), hasOriginal ? std::move(original) : values);
                    original.clear();
                    hasOriginal = false;
                } else if (rowState & rsDeleted) {
                    flushOriginal();
                    status = TUpdateStatus::usDeleted;
                } else {
                    flushOriginal();
                }
                addRow(std::move(values), status);
            }
            r.skipCurrentElement();
        }
    }
    // Checked before the missing pieces, since a cut or broken document would also lack elements
    // and the line of the syntax error says more.
    if (r.hasError())
        badPacket(QStringLiteral("XML malformado na linha %1: %2").arg(r.lineNumber()).arg(r.errorString()));
    if (!sawRoot)
        badPacket(QStringLiteral("elemento DATAPACKET ausente"));
    if (!sawFields || fields.isEmpty())
        badPacket(QStringLiteral("nenhum campo definido em METADATA/FIELDS"));
    // The last row of the packet may be an original still waiting for its pair.
    flushOriginal();

    QList<TFieldDef> defs;
    for (const PacketField &pf : fields)
        defs << pf.def;
    if (d->active)
        Close();
    BeginLoad(defs);
    // With no rows the local store was never given its columns, so the dataset's own store is left
    // in place.
    if (storeReady)
        d->store = std::move(store);
    d->rows = std::move(rows);
    d->origs = std::move(origs);
    // Called last, when the store, the rows and the originals are all in place and agree on their
    // indexes.
    EndLoad();
}

// The whole packet is built in memory before the file is written, so an error while building it
// leaves the file untouched.
void TClientDataSet::SaveToFile(const QString &path) const {
    if (!GravaArquivoInteiro(path, SaveToXml()))
        throw EDatabaseError(QStringLiteral("Não foi possível gravar o arquivo '%1'").arg(path));
}

void TClientDataSet::LoadFromFile(const QString &path) {
    QFile f(path);
    // Opened without text translation, so the bytes reach decodePacket as they are in the file,
    // byte order mark included.
    if (!f.open(QIODevice::ReadOnly))
        throw EDatabaseError(QStringLiteral("Não foi possível abrir o arquivo '%1'").arg(path));
    LoadFromXml(f.readAll());
}
