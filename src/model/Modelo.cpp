/*
 * Moves values between dataset rows and models. The public load and save call the model's own Do
 * method and turn its failures into one exception type each, tagged with the model's class name.
 * The field helpers tolerate a missing column, reading an empty value or writing nothing, so a
 * model also works with a query that selects fewer columns. TModeloRegistro instead keeps the
 * whole row in a map keyed by upper-case column name and converts on reading.
 */
#include "model/Modelo.h"
#include "platform/ValueText.h"

#include <exception>

namespace {

QString errorClassName(const std::exception &e) {
    if (auto z = dynamic_cast<const EZuvError *>(&e))
        return z->ClassName();
    return QStringLiteral("Exception");
}

QString errorMessage(const std::exception &e) {
    if (auto z = dynamic_cast<const EZuvError *>(&e))
        return z->Message();
    return QString::fromLocal8Bit(e.what());
}

bool isTextField(const TField &f) {
    const TFieldType t = f.DataType();
    return t == TFieldType::ftString || t == TFieldType::ftFixedChar || t == TFieldType::ftMemo;
}

} // namespace

void TModel::LoadFromDataSet(TClientDataSet &ds) {
    try {
        DoLoadFromDataSet(ds);
    } catch (const ELoadFromDataSet &) {
        // Passed on unchanged, so a failure raised by a nested load keeps the class name it was
        // first given.
        throw;
    } catch (const std::exception &e) {
        throw ELoadFromDataSet(errorMessage(e), ClassName());
    }
}

void TModel::SaveToDataSet(TClientDataSet &ds) const {
    try {
        DoSaveToDataSet(ds);
    } catch (const ESaveToDataSet &) {
        throw;
    } catch (const std::exception &e) {
        // Unlike a load error, this also carries the class name of the original error, "Exception"
        // for types outside EZuvError.
        throw ESaveToDataSet(errorMessage(e), ClassName(), errorClassName(e));
    }
}

QString TModel::LerTexto(TClientDataSet &ds, const QString &campo) {
    auto f = ds.FindField(campo);
    if (!f)
        return {};
    // A binary blob is decoded as UTF-8 here; the other types, text memos included, use the
    // field's own text conversion.
    if (f->DataType() == TFieldType::ftBlob)
        return QString::fromUtf8(f->AsBytes());
    return f->AsString();
}

int TModel::LerInteiro(TClientDataSet &ds, const QString &campo) {
    auto f = ds.FindField(campo);
    return f ? f->AsInteger() : 0;
}

qint64 TModel::LerInteiro64(TClientDataSet &ds, const QString &campo) {
    auto f = ds.FindField(campo);
    return f ? f->AsLargeInt() : 0;
}

QDateTime TModel::LerDataHora(TClientDataSet &ds, const QString &campo) {
    auto f = ds.FindField(campo);
    return f ? f->AsDateTime() : QDateTime();
}

QByteArray TModel::LerStream(TClientDataSet &ds, const QString &campo) {
    auto f = ds.FindField(campo);
    if (!f || f->IsNull())
        return {};
    // Text blobs hold the stream's bytes as UTF-8 text; binary blobs hold them as they are.
    if (isTextField(*f))
        return f->AsString().toUtf8();
    return f->AsBytes();
}

void TModel::GravarTexto(TClientDataSet &ds, const QString &campo, const QString &valor) {
    if (auto f = ds.FindField(campo))
        f->SetAsString(valor);
}

void TModel::GravarTextoOuNulo(TClientDataSet &ds, const QString &campo, const QString &valor) {
    auto f = ds.FindField(campo);
    if (!f)
        return;
    // Trimming serves the test alone: " a " is stored with its spaces. A required column receives
    // the blank text as it is, since it cannot take NULL.
    if (valor.trimmed().isEmpty() && !f->Required())
        f->Clear();
    else
        f->SetAsString(valor);
}

void TModel::GravarInteiro(TClientDataSet &ds, const QString &campo, qint64 valor) {
    if (auto f = ds.FindField(campo))
        f->SetValue(QVariant::fromValue<qlonglong>(valor));
}

void TModel::GravarDataHora(TClientDataSet &ds, const QString &campo, const QDateTime &valor) {
    auto f = ds.FindField(campo);
    if (!f)
        return;
    // An invalid date is stored as NULL, which keeps "no date" distinct from a real one.
    if (valor.isValid())
        f->SetAsDateTime(valor);
    else
        f->Clear();
}

void TModel::GravarStream(TClientDataSet &ds, const QString &campo, const QByteArray &valor) {
    auto f = ds.FindField(campo);
    if (!f)
        return;
    // Empty bytes become NULL, and LerStream reads NULL back as empty. The text branch mirrors its
    // UTF-8 conversion, so UTF-8 content survives the round trip.
    if (valor.isEmpty())
        f->Clear();
    else if (isTextField(*f))
        f->SetAsString(QString::fromUtf8(valor));
    else
        f->SetAsBytes(valor);
}

// Names are trimmed and upper-cased as in SetValor, so " nome " finds "NOME". An absent column
// gives an invalid QVariant, which the typed readers treat like NULL; Contem tells the two apart.
QVariant TModeloRegistro::Valor(const QString &campo) const {
    return m_valores.value(campo.trimmed().toUpper());
}

void TModeloRegistro::SetValor(const QString &campo, const QVariant &valor) {
    m_valores.insert(campo.trimmed().toUpper(), valor);
}

bool TModeloRegistro::Contem(const QString &campo) const {
    return m_valores.contains(campo.trimmed().toUpper());
}

QString TModeloRegistro::Texto(const QString &campo) const {
    const QVariant v = Valor(campo);
    if (v.isNull())
        return {};
    if (v.typeId() == QMetaType::QByteArray)
        return QString::fromUtf8(v.toByteArray());
    if (v.userType() == qMetaTypeId<Currency>())
        return v.value<Currency>().ToString();
    return v.toString();
}

int TModeloRegistro::Inteiro(const QString &campo) const {
    return int(Inteiro64(campo));
}

qint64 TModeloRegistro::Inteiro64(const QString &campo) const {
    const QVariant v = Valor(campo);
    if (v.isNull())
        return 0;
    // Goes through text, so a number and its written form read alike: " 12 " gives 12, while
    // "12.5" and "abc" give 0.
    bool ok = false;
    const qint64 n = v.toString().trimmed().toLongLong(&ok);
    return ok ? n : 0;
}

QDateTime TModeloRegistro::DataHora(const QString &campo) const {
    const QVariant v = Valor(campo);
    if (v.isNull())
        return {};
    // A date without a time becomes the start of that day, 00:00.
    if (v.typeId() == QMetaType::QDate)
        return MomentoLocal(v.toDate(), QTime(0, 0));
    return v.toDateTime();
}

QByteArray TModeloRegistro::Bytes(const QString &campo) const {
    const QVariant v = Valor(campo);
    if (v.isNull())
        return {};
    // Text is returned as UTF-8, the counterpart of Texto, which decodes bytes as UTF-8.
    if (v.typeId() == QMetaType::QString)
        return v.toString().toUtf8();
    return v.toByteArray();
}

void TModeloRegistro::DoLoadFromDataSet(TClientDataSet &ds) {
    // Without this, columns of a previously loaded row would remain beside the new ones.
    m_valores.clear();
    for (int i = 0; i < ds.FieldCount(); ++i) {
        TField f = ds.Fields(i);
        m_valores.insert(f.FieldName().toUpper(), f.Value());
    }
}

void TModeloRegistro::DoSaveToDataSet(TClientDataSet &ds) const {
    for (auto it = m_valores.cbegin(); it != m_valores.cend(); ++it) {
        // Values without a matching column are skipped, and columns without a value here keep what
        // the row already holds.
        if (auto f = ds.FindField(it.key()))
            f->SetValue(it.value());
    }
}
