/*
 * Stands in for the registration validator with fixed answers and no state beyond a record of the
 * link groups asked about. Checks of a code answer true and clear their message, questions on
 * whether a feature applies answer false, and lookups return nothing, except RETORNA_FONTE_STN,
 * which gives its argument back. The one answer a test can steer is the link group:
 * VALIDA_VINGRUPO passes non-blank text on to VERIFICA_GRUPO_VINCULO, which records it and then
 * asks GrupoVinculo when that is set.
 */
#pragma once
// A validator that accepts every code, for tests that need one behind TDM::clVerificacoesCadastro
// without a database. VERIFICA_GRUPO_VINCULO can be given an answer of the test's own.
#include "foundation/core/VerificacoesCadastro.h"

#include <functional>

class TVerificacoesCadastroFalso : public IVerificacoesCadastro {
public:
    // Left empty, it means that every group is accepted; the call below tests it first, because
    // calling an empty std::function throws.
    std::function<bool(const QString &)> GrupoVinculo;
    // Kept in call order with repeats, and never cleared here, so a test that reuses the object
    // counts from the size it had before.
    QStringList GruposConsultados; // every text passed to VERIFICA_GRUPO_VINCULO

    void FechaConexoes() override {}
    QString Erros() const override { return {}; }
    bool Verifica_EntidadeEspecial() override { return false; }
    // False here and in Obriga_fonte_extra_tce go together: no extra source exists and none is
    // demanded.
    bool Existe_Fonte_Extra() override { return false; }
    bool Obriga_fonte_extra_tce() override { return false; }
    bool Fonte_Extra_Valida(const QString &, const QString &) override { return true; }
    QString Retorna_Fonte_Extra(const QString &) override { return {}; }
    bool Valida_Fonte_Extra(const QString &, const QString &, const QString &, const QString &,
                            const QString &, const QString &, const QString &, QString &MsgErro) override {
        // Emptied even on success, so text left in the caller's variable by an earlier refusal is
        // not taken for the result of this call.
        MsgErro.clear();
        return true;
    }
    bool Valida_Fonte_Orcam(const QString &, const QString &, const QString &, const QString &,
                            const QString &, const QString &, const QString &, QString &MsgErro) override {
        MsgErro.clear();
        return true;
    }
    bool VALIDA_COMPL_FONTESTN(const QString &) override { return true; }
    QString RETORNA_LISTA_FONTE_STN() override { return {}; }
    bool VALIDA_FONTESTN(const QString &) override { return true; }
    // The code comes back unchanged, so a caller that goes on with the returned code still has the
    // one it started from.
    QString RETORNA_FONTE_STN(const QString &f) override { return f; }
    QString RETORNA_FONTE_STN_TCE(const QString &, const QString &, const QString &, const QString &,
                                  const QString &) override {
        return {};
    }
    QString RETORNA_COMPL_STN_TCE(const QString &, const QString &, const QString &) override { return {}; }
    bool VALIDA_FUNCAOSUBFUNCAO(const QString &, const QString &) override { return true; }
    // Not the same as an empty list: the optional holds no value, so a caller has to test it
    // before reading.
    std::optional<QStringList> Composicoes(const QString &) override { return std::nullopt; }
    QString Composicao_valida_string(const QString &) override { return {}; }
    // The four texts are open to change by a validator, but this one leaves them as they came.
    bool Composicao_valida(QString &, QString &, QString &, QString &) override { return true; }
    // Blank text is refused before the group check and so never reaches GruposConsultados. Other
    // text is passed on untrimmed: " 150 " is recorded with its spaces.
    bool VALIDA_VINGRUPO(const QString &v) override {
        return !v.trimmed().isEmpty() && VERIFICA_GRUPO_VINCULO(v);
    }
    bool VALIDA_APLICACAO(const QString &, const QString &, bool) override { return true; }
    bool VALIDA_COMPL_FONTE_SAGRES_PI(const QString &, const QString &, QString &MSG,
                                      const QString &) override {
        MSG.clear();
        return true;
    }
    bool VALIDA_VINGRUPO_SAGRES_PI(const QString &, const QString &, QString &MSG) override {
        MSG.clear();
        return true;
    }
    bool VALIDA_FONRO_FR(const QString &) override { return true; }
    bool VALIDA_IDUSO_FR(const QString &) override { return true; }
    bool VALIDA_GRUPO_FR(const QString &) override { return true; }
    bool VALIDA_CODIGO_FR(const QString &) override { return true; }
    bool VALIDA_FUNCAO(const QString &) override { return true; }
    bool VALIDA_SUBFUNCAO(const QString &, const QString &) override { return true; }
    bool VERIFICA_GRUPO_VINCULO(const QString &x) override {
        // Recorded before the answer is worked out, so a refused group, or one whose GrupoVinculo
        // throws, is in the list too.
        GruposConsultados << x;
        return GrupoVinculo ? GrupoVinculo(x) : true;
    }

    QString RetornaFoniduso_TORVIMMG(const QString &) const override { return {}; }
    QString RetornaFongrupo_TORVIMMG(const QString &) const override { return {}; }
    QString RetornaFiltroVincReceita(const QString &, const QString &, const QString &,
                                     const QStringList & = {}) override {
        return {};
    }
    bool ValidaVinculoReceitaFonte(const QString &, const QString &, const QString &,
                                   const QStringList & = {}) override {
        return true;
    }
    QString MontaFiltroVinculoReceitaFonte(const QString &, const QString &, const QString &,
                                           const QStringList & = {}) override {
        return {};
    }
    // Agrees with the members above: the link between revenue and source is not in use, its
    // filters are empty and its check passes.
    bool UtilizaVinculoReceitaFonte() const override { return false; }
    QStringList CarregaComboarea_OCA(const QString &, const QString &, const QString &, bool) const override {
        return {};
    }
    QStringList CarregaComboSubArea_OCA(const QString &, const QString &, bool) const override { return {}; }
    // False means that the chart of accounts needs no update, so code that asks first does not
    // start one.
    bool VERIFICA_SE_ATUALIZA_PLANO() override { return false; }
    QString GetIntervaloLatitude(const QString &) override { return {}; }
    QString GetIntervaloLongitude(const QString &) override { return {}; }
    bool LatitudePermitida(const QString &, const QString &) override { return true; }
    bool LongitudePermitida(const QString &, const QString &) override { return true; }
    QStringList VERIFICACOES_COM_ERRO() override { return {}; }
    QStringList VERIFICACOES_DESCON_DETALHE() override { return {}; }
};
