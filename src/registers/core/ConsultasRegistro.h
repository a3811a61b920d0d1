#pragma once
// The look-ups of the register windows (entity, executing unit, creditor, debt) with the typed value
// always a bound parameter, and the confirmation checks of the debt, movement and complement rows:
// pure functions of the row and the look-ups, so a test drives them with a table of rows.
#include "foundation/data/ClientDataSet.h"
#include "foundation/db/FDQuery.h"

#include <QString>
#include <QVariant>
#include <functional>
#include <optional>

struct TEntidadeRegistro {
    QString Empresa, Nome, CodOrgao, Unidade;
};

// What the checks ask of the database.
struct TConsultasRegistro {
    std::function<std::optional<TEntidadeRegistro>(const QString &empresa)> Entidade;
    std::function<bool(const QString &poder, const QString &orgao, const QString &unidade)> UnidadeExiste;
    std::function<bool(const QString &codif)> CredorExiste;
    std::function<bool(const QString &coddic)> DividaExiste;
    // True when another complement row has the same unit and month (`pk`: the row's own key).
    std::function<bool(const QVariantMap &chave, const QVariant &pk)> ComplementoDuplicado;

    // Over a scratch query of the accounting connection; `db` >= 0 filters by the entity column.
    static TConsultasRegistro Banco(TFDQuery &aux, int db);
};

// The first failed check: the message and the field to focus. Empty message: the row is good.
struct TFalhaValidacao {
    QString Mensagem;
    QString Campo;
    bool Ok() const { return Mensagem.isEmpty(); }
};

class TValidacaoRegistros {
public:
    static TFalhaValidacao Divida(TClientDataSet &cds, const TConsultasRegistro &c);
    static TFalhaValidacao Movimento(TClientDataSet &cds);
    static TFalhaValidacao Complemento(TClientDataSet &cds, const TConsultasRegistro &c);

    // Checks on leaving an edit: the message to show, empty when nothing is wrong (a blank value,
    // or a unit with one of its three parts blank, is not checked).
    static QString SaidaEntidade(const QString &empresa, const TConsultasRegistro &c);
    static QString SaidaUnidade(const QString &poder, const QString &orgao, const QString &unidade,
                                const TConsultasRegistro &c);
    static QString SaidaCredor(const QString &codif, const TConsultasRegistro &c);
    static QString SaidaDivida(const QString &coddic, const TConsultasRegistro &c);

    // The complement's amounts in order, with their titles.
    static const QList<QPair<QString, QString>> &ValoresComplemento();
    static QString MensagemDuplicado() {
        return QStringLiteral("Já existe registro para esta Unidade Executora e Mês de Referência!!!");
    }

private:
    static TFalhaValidacao EntidadeEUnidade(TClientDataSet &cds, const TConsultasRegistro &c);
};

// Trimmed text of a field ("" for null).
QString TextoCampo(TClientDataSet &cds, const QString &campo);
