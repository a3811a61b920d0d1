// The confirmation checks of the debt, movement and complement rows, one failing row per step, and
// the checks on leaving an edit.
#include "registers/core/ConsultasRegistro.h"

#include <gtest/gtest.h>

namespace {

// Entity 1 and unit 02/002/01 exist; creditor 7; debt 5; no complement duplicates.
TConsultasRegistro Falsas() {
    // The lookups answer from fixed values and need no database, so a failing case points at the
    // validation and not at the data. The duplicate lookup answers false for any row, so a
    // complement row here can fail only on its own fields.
    TConsultasRegistro c;
    c.Entidade = [](const QString &e) -> std::optional<TEntidadeRegistro> {
        if (e.trimmed() == "1")
            return TEntidadeRegistro{"1", "PREFEITURA", "12", "3"};
        return std::nullopt;
    };
    c.UnidadeExiste = [](const QString &p, const QString &o, const QString &u) {
        return p == "02" && o == "002" && u == "01";
    };
    c.CredorExiste = [](const QString &f) { return f == "7"; };
    c.DividaExiste = [](const QString &d) { return d == "5"; };
    c.ComplementoDuplicado = [](const QVariantMap &, const QVariant &) { return false; };
    return c;
}

using TValores = QList<QPair<QString, QString>>;

// Builds a one-row dataset in memory: the valid base values go in first, then the case's changes
// overwrite some of them. The type comes from the field name, so VLCONTRATO becomes a currency and
// DTLEI stays text, with "04/05/2020" kept as written. The row is left in insert state, without a
// Post.
void Linha(TClientDataSet &cds, const TValores &campos, const TValores &mudancas) {
    cds.FieldDefs().clear();
    for (const auto &c : campos)
        cds.AddFieldDef(c.first, c.first.startsWith("VL") ? TFieldType::ftCurrency : TFieldType::ftString,
                        255);
    // Added whatever the base lists, and left without a value.
    cds.AddFieldDef("PK_ZUVGO_DCL", TFieldType::ftLargeint);
    cds.CreateDataSet();
    cds.Append();
    for (const auto &c : campos)
        cds.FieldByName(c.first).SetAsString(c.second);
    for (const auto &m : mudancas) {
        // A null string clears the field, while a blank one such as "  " is stored as it is, so a
        // case can test a missing value and a blank one separately.
        if (m.second.isNull())
            cds.FieldByName(m.first).Clear();
        else
            cds.FieldByName(m.first).SetAsString(m.second);
    }
}

// A case with no changes, an empty message and an empty field name stands for the valid row, which
// has to pass.
struct TCaso {
    TValores mudancas;
    QString mensagem, campo;
};

// Runs each case on a dataset of its own, so the changes of one case cannot leak into the next.
// The expected message is also the failure label, since it tells the cases apart. A failure result
// with null strings matches the expected "", because Qt compares null and empty strings as equal.
void Conferir(const TValores &base, const QList<TCaso> &casos,
              const std::function<TFalhaValidacao(TClientDataSet &)> &validar) {
    for (const TCaso &caso : casos) {
        TClientDataSet cds;
        cds.SetInterposerRules(false);
        Linha(cds, base, caso.mudancas);
        const TFalhaValidacao f = validar(cds);
        EXPECT_EQ(f.Mensagem, caso.mensagem) << caso.mensagem.toStdString();
        EXPECT_EQ(f.Campo, caso.campo) << caso.mensagem.toStdString();
    }
}

// It has to be default-constructed: QString("") is empty but not null, and Linha would store it
// instead of clearing the field.
const QString Nulo; // a null value: the field is cleared

// Cases with two changes fix the order of the steps. With EMPRESA and LEI both cleared, the entity
// message must win, so the entity is checked before the law. A unit error names PODER whichever of
// its three parts is at fault, as when only ORGAO is cleared. An amount of zero passes and only a
// null one fails.
TEST(ValidacaoRegistros, DebtRowsFailEachStepInOrder) {
    const TValores base = {{"EMPRESA", "1"},       {"PODER", "02"},     {"ORGAO", "002"},
                           {"UNIDADE", "01"},      {"LEI", "123"},      {"DTLEI", "04/05/2020"},
                           {"CODIF", "7"},         {"VLCONTRATO", "0"}, {"VLSALDOANT", "0"},
                           {"DESCRICAO", "DIVIDA"}};
    const TConsultasRegistro c = Falsas();
    Conferir(
        base,
        {{{}, "", ""},
         {{{"EMPRESA", Nulo}, {"LEI", Nulo}}, "Entidade não informada!!!", "EMPRESA"},
         {{{"EMPRESA", "2"}, {"PODER", Nulo}}, "Entidade Inválida!!!", "EMPRESA"},
         {{{"ORGAO", Nulo}}, "Unidade Executora não informada!!!", "PODER"},
         {{{"UNIDADE", "  "}}, "Unidade Executora não informada!!!", "PODER"},
         {{{"UNIDADE", "09"}}, "Unidade Executora Inválida!!!", "PODER"},
         {{{"LEI", Nulo}, {"DTLEI", Nulo}}, "Lei não informado!!!", "LEI"},
         {{{"DTLEI", Nulo}}, "Data da Lei não informado!!!", "DTLEI"},
         {{{"CODIF", Nulo}, {"DESCRICAO", Nulo}}, "Código do Credor não informado!!!", "CODIF"},
         {{{"VLCONTRATO", Nulo}}, "Valor Inicial da Divida não informado!!!", "VLCONTRATO"},
         {{{"VLSALDOANT", Nulo}}, "Saldo da Dívida no Exercício Anterior não informado!!!", "VLSALDOANT"},
         {{{"DESCRICAO", Nulo}}, "Descrição da Dívida não informado!!!", "DESCRICAO"}},
        [&](TClientDataSet &cds) { return TValidacaoRegistros::Divida(cds, c); });
}

// The movement check takes no lookups, so it tests only that the four fields are filled. Clearing
// CODDIC together with MESREF shows that the debt is checked before the month.
TEST(ValidacaoRegistros, MovementRowsFailEachStepInOrder) {
    const TValores base = {{"CODDIC", "5"}, {"MESREF", "03"}, {"TPDETALHE", "01"}, {"VLRDETALHE", "0"}};
    Conferir(base,
             {{{}, "", ""},
              {{{"CODDIC", Nulo}, {"MESREF", Nulo}}, "Dívida não informada!!!", "CODDIC"},
              {{{"MESREF", Nulo}}, "Mês não informado!!!", "MESREF"},
              {{{"TPDETALHE", Nulo}}, "Tipo de Lançamento não informado!!!", "TPDETALHE"},
              {{{"VLRDETALHE", Nulo}}, "Valor do Lançamento não informado!!!", "VLRDETALHE"}},
             [](TClientDataSet &cds) { return TValidacaoRegistros::Movimento(cds); });
}

TEST(ValidacaoRegistros, ComplementRowsFailEachStepInOrderWithTheAmountsTitles) {
    TValores base = {
        {"EMPRESA", "1"}, {"PODER", "02"}, {"ORGAO", "002"}, {"UNIDADE", "01"}, {"MESREF", "01"}};
    // The amounts come from the validation's own list, so an amount added there is filled here too
    // and the base row stays valid. The expected titles below are written out instead, so a
    // changed title makes the test fail.
    for (const auto &v : TValidacaoRegistros::ValoresComplemento())
        base.append({v.first, "0"});
    const TConsultasRegistro c = Falsas();
    Conferir(base,
             {{{}, "", ""},
              {{{"EMPRESA", Nulo}}, "Entidade não informada!!!", "EMPRESA"},
              {{{"EMPRESA", "3"}}, "Entidade Inválida!!!", "EMPRESA"},
              {{{"PODER", Nulo}}, "Unidade Executora não informada!!!", "PODER"},
              {{{"PODER", "99"}}, "Unidade Executora Inválida!!!", "PODER"},
              {{{"MESREF", Nulo}, {"VLRECPRIVAT", Nulo}}, "Mês de Referencia não informado!!!", "MESREF"},
              {{{"VLCONCGARANTIA", Nulo}, {"VLRECPRIVAT", Nulo}},
               "\"Saldo atual das concessões de garantia\" não informado!!!",
               "VLCONCGARANTIA"},
              {{{"VLRECPRIVAT", Nulo}}, "\"Receita de Privatização\" não informado!!!", "VLRECPRIVAT"},
              {{{"VLINCCONTRIB", Nulo}},
               "\"Valor Liquidado de incentivo a Contribuinte\" não informado!!!",
               "VLINCCONTRIB"},
              {{{"VLINCCONCINST", Nulo}},
               "\"Valor Liquidado de Incentivo concedido por Instituição\" não informado!!!",
               "VLINCCONCINST"},
              {{{"VLINSCRPNINCCONTR", Nulo}},
               "\"Valor Inscrito em Restos a Pagar Não Processados de Incentivo ao Contribuinte\" não "
               "informado!!!",
               "VLINSCRPNINCCONTR"},
              {{{"VLINSCRPNINCINST", Nulo}},
               "\"Valor Inscrito em Restos a Pagar Não Processados de Incentivo concedido por Instituição "
               "Financeira\" não "
               "informado!!!",
               "VLINSCRPNINCINST"}},
             [&](TClientDataSet &cds) { return TValidacaoRegistros::Complemento(cds, c); });
}

// Unlike the confirmation checks, these accept a blank value, so the user can leave an edit that
// is still empty. A filled value is looked up, and an empty result means that it was accepted.
TEST(ValidacaoRegistros, LeavingAnEditChecksOnlyFilledValues) {
    const TConsultasRegistro c = Falsas();
    struct TSaida {
        QString obtido, esperado;
    };
    // The calls run while this list is built, so the loop below only compares the texts.
    const QList<TSaida> casos = {
        {TValidacaoRegistros::SaidaEntidade("", c), ""},
        {TValidacaoRegistros::SaidaEntidade("1", c), ""},
        {TValidacaoRegistros::SaidaEntidade("8", c), "Entidade Inválida!!!"},
        // Only the power filled: the unit is not checked.
        {TValidacaoRegistros::SaidaUnidade("05", "", "", c), ""},
        {TValidacaoRegistros::SaidaUnidade("02", "002", "", c), ""},
        // Any one of the three blank: not checked either.
        {TValidacaoRegistros::SaidaUnidade("02", "", "09", c), ""},
        {TValidacaoRegistros::SaidaUnidade("", "002", "09", c), ""},
        {TValidacaoRegistros::SaidaUnidade("02", " ", "09", c), ""},
        {TValidacaoRegistros::SaidaUnidade("02", "002", "01", c), ""},
        {TValidacaoRegistros::SaidaUnidade("02", "002", "02", c), "Unidade Executora Inválida!!!"},
        {TValidacaoRegistros::SaidaCredor("", c), ""},
        {TValidacaoRegistros::SaidaCredor("8", c), "Credor Inválido!!!"},
        {TValidacaoRegistros::SaidaDivida("5", c), ""},
        {TValidacaoRegistros::SaidaDivida("6", c), "Dívida Inválida!!!"},
    };
    for (const TSaida &s : casos)
        EXPECT_EQ(s.obtido, s.esperado);
}

} // namespace
