#pragma once
// Shared plumbing of the repositories: the connection they run on and query helpers.
#include "foundation/db/FDQuery.h"

#include <QPointer>
#include <memory>

class TRepositorioBase {
public:
    explicit TRepositorioBase(TFDConnection *conexao) : m_conexao(conexao), m_propria(conexao != nullptr) {}

protected:
    // The connection given at creation, else DMConexoes.ConexaoQUVA now; raises when there is none.
    TFDConnection &Conexao() const;
    // A new query on the connection, opened with the statement and its parameters.
    std::unique_ptr<TFDQuery> Abrir(const QString &sql, const QVariantMap &params = {}) const;
    // A new, closed query on the connection with cached updates, for appending or editing rows.
    std::unique_ptr<TFDQuery> NovaQueryEdicao(const QString &sql, const QVariantMap &params = {}) const;
    // Closes a caller's dataset, gives it this connection when it has none, sets statement and
    // parameters, and opens it.
    void AbrirDataSet(TClientDataSet &ds, const QString &sql, const QVariantMap &params = {}) const;
    // Marks as required the text fields the table declares NOT NULL, so that the models write a
    // blank text there instead of NULL.
    void MarcarTextosObrigatorios(TClientDataSet &ds, const QString &tabela) const;
    // Applies the query's change log in one transaction: commits and returns an empty text, or rolls
    // back and returns the database's message of the refused row. Other errors roll back and go on.
    QString AplicarEmTransacao(TFDQuery &q) const;
    // A new row without its entity takes the client record's.
    void PreencherDB(TClientDataSet &ds) const;
    // The current row of `ds` read into a new model; nullptr when `ds` is empty.
    template <class TModelo> static std::unique_ptr<TModelo> LerModelo(TClientDataSet &ds) {
        if (ds.IsEmpty())
            return nullptr;
        auto modelo = std::make_unique<TModelo>();
        modelo->LoadFromDataSet(ds);
        return modelo;
    }

private:
    QPointer<TFDConnection> m_conexao;
    bool m_propria;
};
