#pragma once
// Base of the table models: one object per table row, read from and written to the current row of
// an in-memory dataset. A failure while reading raises ELoadFromDataSet, while writing
// ESaveToDataSet, both naming the model and the class of the error that occurred.
#include "foundation/core/ErrosBanco.h"
#include "foundation/data/ClientDataSet.h"

#include <QByteArray>
#include <QMap>
#include <QVariant>

class TModel {
public:
    virtual ~TModel() = default;
    virtual QString ClassName() const = 0;

    // Reads the dataset's current row.
    void LoadFromDataSet(TClientDataSet &ds);
    // Writes into the dataset's current row, which must be in edit or insert state.
    void SaveToDataSet(TClientDataSet &ds) const;

protected:
    virtual void DoLoadFromDataSet(TClientDataSet &ds) = 0;
    virtual void DoSaveToDataSet(TClientDataSet &ds) const = 0;

    // Reading helpers: a column the row lacks reads as empty, 0 or an empty stream.
    static QString LerTexto(TClientDataSet &ds, const QString &campo);
    static int LerInteiro(TClientDataSet &ds, const QString &campo);
    static qint64 LerInteiro64(TClientDataSet &ds, const QString &campo);
    static QDateTime LerDataHora(TClientDataSet &ds, const QString &campo);
    static QByteArray LerStream(TClientDataSet &ds, const QString &campo);

    // Writing helpers: a column the row lacks is skipped.
    static void GravarTexto(TClientDataSet &ds, const QString &campo, const QString &valor);
    // Blank after trimming gives NULL unless the field is required.
    static void GravarTextoOuNulo(TClientDataSet &ds, const QString &campo, const QString &valor);
    static void GravarInteiro(TClientDataSet &ds, const QString &campo, qint64 valor);
    static void GravarDataHora(TClientDataSet &ds, const QString &campo, const QDateTime &valor);
    // The whole stream; an empty stream gives NULL.
    static void GravarStream(TClientDataSet &ds, const QString &campo, const QByteArray &valor);
};

// A model that keeps every column of its row by name (upper case), with typed accessors in the
// subclasses for the columns the callers read. The constructor clears every field.
class TModeloRegistro : public TModel {
public:
    QVariant Valor(const QString &campo) const;
    void SetValor(const QString &campo, const QVariant &valor);
    bool Contem(const QString &campo) const;
    QStringList Campos() const { return m_valores.keys(); }
    void Limpar() { m_valores.clear(); }

    QString Texto(const QString &campo) const; // NULL or absent: ""
    int Inteiro(const QString &campo) const;   // NULL, absent or not a number: 0
    qint64 Inteiro64(const QString &campo) const;
    QDateTime DataHora(const QString &campo) const; // invalid when NULL
    QByteArray Bytes(const QString &campo) const;

protected:
    void DoLoadFromDataSet(TClientDataSet &ds) override;
    // Writes every kept value into the columns of that name the row has.
    void DoSaveToDataSet(TClientDataSet &ds) const override;

private:
    QMap<QString, QVariant> m_valores;
};
