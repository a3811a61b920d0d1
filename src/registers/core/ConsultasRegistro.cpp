/*
 * Answers whether entities, executing units, creditors and debts exist in the accounting database,
 * and uses those answers to check register rows before they are confirmed. Banco builds a set of
 * closures that share one scratch query; the checks call the closures and contain no SQL
 * themselves. The exit checks look at one typed value and let blanks pass. The row checks demand
 * their fields, run in a fixed order and stop at the first failure, so the user gets one message
 * and one field to focus.
 */
#include "registers/core/ConsultasRegistro.h"

QString TextoCampo(TClientDataSet &cds, const QString &campo) {
    TField f = cds.FieldByName(campo);
    return f.IsNull() ? QString() : f.AsString().trimmed();
}

namespace {

// Opens `aux` on the statement with the parameters (and the entity filter) and tells whether it has a row.
bool TemLinha(TFDQuery &aux, int db, QString sql, QVariantMap params) {
    // The condition is appended with AND, so the statement passed in must already end inside a
    // WHERE clause. A negative db leaves the search open to the rows of all entities.
    if (db >= 0) {
        sql += QStringLiteral(" AND DB = :DB");
        params.insert(QStringLiteral("DB"), db);
    }
    // The look-ups share this query, so a result left open by an earlier one is closed before the
    // SQL is replaced.
    aux.Close();
    aux.SetSQL(sql);
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        aux.SetParam(it.key(), it.value());
    aux.Open();
    // The query stays open here, because the entity look-up still has to read the columns of the
    // row found.
    const bool tem = !aux.IsEmpty();
    return tem;
}

// Gives an invalid variant for text that is no whole number: " 12 " gives 12, while "" and "12a"
// give nothing. The look-ups then answer "not found" without running a query.
QVariant Inteiro(const QString &texto) {
    bool ok = false;
    const qlonglong n = texto.trimmed().toLongLong(&ok);
    return ok ? QVariant(n) : QVariant();
}

} // namespace

TConsultasRegistro TConsultasRegistro::Banco(TFDQuery &aux, int db) {
    TConsultasRegistro c;
    // The closures keep this pointer, so the caller's query must outlive the returned object.
    TFDQuery *q = &aux;
    c.Entidade = [q, db](const QString &empresa) -> std::optional<TEntidadeRegistro> {
        const QVariant n = Inteiro(empresa);
        if (!n.isValid())
            return std::nullopt;
        if (!TemLinha(
                *q, db,
                QStringLiteral("SELECT EMPRESA AS \"Entidade\", NOME AS \"Descrição\", CODAUDESP AS "
                               "\"Cod. Orgão\", COD_UNID AS \"Unid. TCE\" FROM TABEMPRESA WHERE EMPRESA = "
                               ":EMPRESA"),
                {{QStringLiteral("EMPRESA"), n}}))
            return std::nullopt;
        TEntidadeRegistro e;
        // Read by position, so this order must follow the select list. The query is closed only
        // after the four values are copied into e.
        e.Empresa = q->Fields(0).AsString().trimmed();
        e.Nome = q->Fields(1).AsString().trimmed();
        e.CodOrgao = q->Fields(2).AsString().trimmed();
        e.Unidade = q->Fields(3).AsString().trimmed();
        q->Close();
        return e;
    };
    // A unit under poder '99' counts as missing even when TABUNIDADE holds it.
    c.UnidadeExiste = [q, db](const QString &poder, const QString &orgao, const QString &unidade) {
        const bool tem =
            TemLinha(*q, db,
                     QStringLiteral("SELECT PODER FROM TABUNIDADE WHERE PODER = :PODER AND ORGAO = "
                                    ":ORGAO AND UNIDADE = :UNIDADE AND PODER <> '99'"),
                     {{QStringLiteral("PODER"), poder.trimmed()},
                      {QStringLiteral("ORGAO"), orgao.trimmed()},
                      {QStringLiteral("UNIDADE"), unidade.trimmed()}});
        q->Close();
        return tem;
    };
    c.CredorExiste = [q, db](const QString &codif) {
        const QVariant n = Inteiro(codif);
        if (!n.isValid())
            return false;
        const bool tem = TemLinha(*q, db, QStringLiteral("SELECT CODIF FROM DESFOR WHERE CODIF = :CODIF"),
                                  {{QStringLiteral("CODIF"), n}});
        q->Close();
        return tem;
    };
    c.DividaExiste = [q, db](const QString &coddic) {
        const QVariant n = Inteiro(coddic);
        if (!n.isValid())
            return false;
        const bool tem =
            TemLinha(*q, db, QStringLiteral("SELECT CODDIC FROM ZUVGO_DIC WHERE CODDIC = :CODDIC"),
                     {{QStringLiteral("CODDIC"), n}});
        q->Close();
        return tem;
    };
    c.ComplementoDuplicado = [q, db](const QVariantMap &chave, const QVariant &pk) {
        QVariantMap p = chave;
        // A new row has no key yet, and in SQL a comparison with NULL is never true, which would
        // hide the duplicates; 0 takes its place. A stored row passes its own key, so it is not
        // reported as a duplicate of itself.
        p.insert(QStringLiteral("PK"), pk.isNull() ? QVariant(qlonglong(0)) : pk);
        const bool tem = TemLinha(
            *q, db,
            QStringLiteral("SELECT PK_ZUVGO_DCL FROM ZUVGO_DCL WHERE EMPRESA = :EMPRESA AND PODER = "
                           ":PODER AND ORGAO = :ORGAO AND UNIDADE = :UNIDADE AND MESREF = :MESREF AND "
                           "PK_ZUVGO_DCL <> :PK"),
            p);
        q->Close();
        return tem;
    };
    return c;
}

QString TValidacaoRegistros::SaidaEntidade(const QString &empresa, const TConsultasRegistro &c) {
    // A blank passes here; EntidadeEUnidade refuses it when the row is confirmed.
    if (empresa.trimmed().isEmpty() || c.Entidade(empresa))
        return {};
    return QStringLiteral("Entidade Inválida!!!");
}

QString TValidacaoRegistros::SaidaUnidade(const QString &poder, const QString &orgao, const QString &unidade,
                                          const TConsultasRegistro &c) {
    // The evaluation stops at the first blank part, so the look-up runs only with all three codes
    // filled in.
    if (poder.trimmed().isEmpty() || orgao.trimmed().isEmpty() || unidade.trimmed().isEmpty() ||
        c.UnidadeExiste(poder, orgao, unidade))
        return {};
    return QStringLiteral("Unidade Executora Inválida!!!");
}

QString TValidacaoRegistros::SaidaCredor(const QString &codif, const TConsultasRegistro &c) {
    // Text that is no number, such as "12a", gets the same message as an unknown creditor.
    if (codif.trimmed().isEmpty() || c.CredorExiste(codif))
        return {};
    return QStringLiteral("Credor Inválido!!!");
}

QString TValidacaoRegistros::SaidaDivida(const QString &coddic, const TConsultasRegistro &c) {
    // This tests that the debt exists, whereas Movimento only tests that one was given.
    if (coddic.trimmed().isEmpty() || c.DividaExiste(coddic))
        return {};
    return QStringLiteral("Dívida Inválida!!!");
}

// Common first part of the debt and complement checks. The entity is settled before the unit, and
// a fault in any of the unit's three parts puts the focus on PODER.
TFalhaValidacao TValidacaoRegistros::EntidadeEUnidade(TClientDataSet &cds, const TConsultasRegistro &c) {
    const QString empresa = TextoCampo(cds, QStringLiteral("EMPRESA"));
    if (empresa.isEmpty())
        return {QStringLiteral("Entidade não informada!!!"), QStringLiteral("EMPRESA")};
    if (!c.Entidade(empresa))
        return {QStringLiteral("Entidade Inválida!!!"), QStringLiteral("EMPRESA")};
    const QString poder = TextoCampo(cds, QStringLiteral("PODER"));
    const QString orgao = TextoCampo(cds, QStringLiteral("ORGAO"));
    const QString unidade = TextoCampo(cds, QStringLiteral("UNIDADE"));
    if (poder.isEmpty() || orgao.isEmpty() || unidade.isEmpty())
        return {QStringLiteral("Unidade Executora não informada!!!"), QStringLiteral("PODER")};
    if (!c.UnidadeExiste(poder, orgao, unidade))
        return {QStringLiteral("Unidade Executora Inválida!!!"), QStringLiteral("PODER")};
    return {};
}

TFalhaValidacao TValidacaoRegistros::Divida(TClientDataSet &cds, const TConsultasRegistro &c) {
    TFalhaValidacao f = EntidadeEUnidade(cds, c);
    if (!f.Ok())
        return f;
    // The order of this list is the order of the messages: a row without LEI and without CODIF
    // reports LEI first.
    static const QList<QPair<QString, QString>> obrigatorios = {
        {QStringLiteral("LEI"), QStringLiteral("Lei não informado!!!")},
        {QStringLiteral("DTLEI"), QStringLiteral("Data da Lei não informado!!!")},
        {QStringLiteral("CODIF"), QStringLiteral("Código do Credor não informado!!!")},
        {QStringLiteral("VLCONTRATO"), QStringLiteral("Valor Inicial da Divida não informado!!!")},
        {QStringLiteral("VLSALDOANT"),
         QStringLiteral("Saldo da Dívida no Exercício Anterior não informado!!!")},
        {QStringLiteral("DESCRICAO"), QStringLiteral("Descrição da Dívida não informado!!!")},
    };
    // TextoCampo trims, so a value made only of spaces counts as missing.
    for (const auto &[campo, msg] : obrigatorios)
        if (TextoCampo(cds, campo).isEmpty())
            return {msg, campo};
    return {};
}

TFalhaValidacao TValidacaoRegistros::Movimento(TClientDataSet &cds) {
    static const QList<QPair<QString, QString>> obrigatorios = {
        {QStringLiteral("CODDIC"), QStringLiteral("Dívida não informada!!!")},
        {QStringLiteral("MESREF"), QStringLiteral("Mês não informado!!!")},
        {QStringLiteral("TPDETALHE"), QStringLiteral("Tipo de Lançamento não informado!!!")},
        {QStringLiteral("VLRDETALHE"), QStringLiteral("Valor do Lançamento não informado!!!")},
    };
    for (const auto &[campo, msg] : obrigatorios)
        if (TextoCampo(cds, campo).isEmpty())
            return {msg, campo};
    return {};
}

// Complemento walks this list both to find a missing amount and to name it in the message, so a
// field added here becomes mandatory there.
const QList<QPair<QString, QString>> &TValidacaoRegistros::ValoresComplemento() {
    static const QList<QPair<QString, QString>> v = {
        {QStringLiteral("VLCONCGARANTIA"), QStringLiteral("Saldo atual das concessões de garantia")},
        {QStringLiteral("VLRECPRIVAT"), QStringLiteral("Receita de Privatização")},
        {QStringLiteral("VLINCCONTRIB"), QStringLiteral("Valor Liquidado de incentivo a Contribuinte")},
        {QStringLiteral("VLINCCONCINST"),
         QStringLiteral("Valor Liquidado de Incentivo concedido por Instituição")},
        {QStringLiteral("VLINSCRPNINCCONTR"),
         QStringLiteral("Valor Inscrito em Restos a Pagar Não Processados de Incentivo ao Contribuinte")},
        {QStringLiteral("VLINSCRPNINCINST"),
         QStringLiteral(
             "Valor Inscrito em Restos a Pagar Não Processados de Incentivo concedido por Instituição "
             "Financeira")},
    };
    return v;
}

TFalhaValidacao TValidacaoRegistros::Complemento(TClientDataSet &cds, const TConsultasRegistro &c) {
    TFalhaValidacao f = EntidadeEUnidade(cds, c);
    if (!f.Ok())
        return f;
    if (TextoCampo(cds, QStringLiteral("MESREF")).isEmpty())
        return {QStringLiteral("Mês de Referencia não informado!!!"), QStringLiteral("MESREF")};
    // Only null is refused; an amount of zero is a valid answer and passes.
    for (const auto &[campo, titulo] : ValoresComplemento())
        if (cds.FieldByName(campo).IsNull())
            return {QLatin1Char('"') + titulo + QStringLiteral("\" não informado!!!"), campo};
    // One row per executing unit and month.
    QVariantMap chave;
    // These names become the parameter names of the duplicate query, so they must match its
    // :EMPRESA, :PODER, :ORGAO, :UNIDADE and :MESREF. EMPRESA is passed as a number, the others as
    // trimmed text.
    for (const char *campo : {"EMPRESA", "PODER", "ORGAO", "UNIDADE", "MESREF"}) {
        const QString n = QString::fromLatin1(campo);
        chave.insert(n, n == QLatin1String("EMPRESA") ? QVariant(cds.FieldByName(n).AsInteger())
                                                      : QVariant(TextoCampo(cds, n)));
    }
    // Runs last, when the parts of the key are known to be filled in. The look-up is optional: a
    // set without this function skips the check.
    if (c.ComplementoDuplicado &&
        c.ComplementoDuplicado(chave, cds.FieldByName(QStringLiteral("PK_ZUVGO_DCL")).Value()))
        return {MensagemDuplicado(), QStringLiteral("MESREF")};
    return {};
}
