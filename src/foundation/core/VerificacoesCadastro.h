#pragma once
// The registry-data validator handed out by the main data module: it knows the client of the
// accounting database (state, exercise) and tells whether the codes of sources of funds, link
// groups, applications, functions and sub-functions are the ones the state's court accepts.
// The main data module creates it on first read through a registered factory.
//
// Checks that explain a refusal take a message argument that they empty first and fill only when
// they answer false. A code that has to be converted and is not a whole number raises
// EConvertError (platform/ValueText.h).
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

class IVerificacoesCadastro {
public:
    virtual ~IVerificacoesCadastro() = default;

    // Connections and client.
    virtual void FechaConexoes() = 0;
    virtual QString Erros() const = 0;
    virtual bool Verifica_EntidadeEspecial() = 0;

    // Extra-budget and budget sources.
    virtual bool Existe_Fonte_Extra() = 0;
    virtual bool Obriga_fonte_extra_tce() = 0;
    virtual bool Fonte_Extra_Valida(const QString &AtpFonte, const QString &AFonte) = 0;
    virtual QString Retorna_Fonte_Extra(const QString &AtpFonte) = 0;
    virtual bool Valida_Fonte_Extra(const QString &Foninduso, const QString &FONGRUPO,
                                    const QString &Foncodigo, const QString &FONRO, const QString &VINGRUPO,
                                    const QString &VINCODIGO, const QString &TipoValidacao,
                                    QString &MsgErro) = 0;
    virtual bool Valida_Fonte_Orcam(const QString &Foninduso, const QString &FONGRUPO,
                                    const QString &Foncodigo, const QString &FONRO, const QString &VINGRUPO,
                                    const QString &VINCODIGO, const QString &TipoValidacao,
                                    QString &MsgErro) = 0;

    // National-treasury source codes.
    virtual bool VALIDA_COMPL_FONTESTN(const QString &F) = 0;
    virtual QString RETORNA_LISTA_FONTE_STN() = 0;
    virtual bool VALIDA_FONTESTN(const QString &F) = 0;
    virtual QString RETORNA_FONTE_STN(const QString &FONTE_STN) = 0;
    virtual QString RETORNA_FONTE_STN_TCE(const QString &FONIDUSO, const QString &FONGRUPO,
                                          const QString &FONCODIGO, const QString &FONRO,
                                          const QString &FONTE_STN) = 0;
    virtual QString RETORNA_COMPL_STN_TCE(const QString &FONCODIGO, const QString &FONRO,
                                          const QString &COMPLEMENTO_STN) = 0;

    // Source compositions and link groups.
    virtual bool VALIDA_FUNCAOSUBFUNCAO(const QString &F, const QString &S) = 0;
    // The valid compositions of a state in the client's exercise; no list for a state without one.
    virtual std::optional<QStringList> Composicoes(const QString &UF) = 0;
    virtual QString Composicao_valida_string(const QString &Desdobro) = 0;
    // Fills the four parts with leading zeros in place where the state's rule asks for it.
    virtual bool Composicao_valida(QString &Foniduso, QString &FONGRUPO, QString &Foncodigo,
                                   QString &FONRO) = 0;
    virtual bool VALIDA_VINGRUPO(const QString &VINGRUPO) = 0;

    // Application codes and the PI rules.
    virtual bool VALIDA_APLICACAO(const QString &VINGRUPO, const QString &VINCODIGO,
                                  bool INVALIDAVINCODIGOZERO) = 0;
    virtual bool VALIDA_COMPL_FONTE_SAGRES_PI(const QString &FONGRUPO, const QString &FONRO, QString &MSG,
                                              const QString &TIPO_ENTIDADE) = 0;
    virtual bool VALIDA_VINGRUPO_SAGRES_PI(const QString &FONGRUPO, const QString &VINGRUPO,
                                           QString &MSG) = 0;

    // The four parts of a source of funds.
    virtual bool VALIDA_FONRO_FR(const QString &X) = 0;
    virtual bool VALIDA_IDUSO_FR(const QString &X) = 0;
    virtual bool VALIDA_GRUPO_FR(const QString &X) = 0;
    virtual bool VALIDA_CODIGO_FR(const QString &X) = 0;

    // Function and sub-function; ANO empty: the client's exercise.
    virtual bool VALIDA_FUNCAO(const QString &X) = 0;
    virtual bool VALIDA_SUBFUNCAO(const QString &X, const QString &ANO) = 0;

    // Link group of a commitment, the text as it comes from the dataset (not trimmed).
    virtual bool VERIFICA_GRUPO_VINCULO(const QString &X) = 0;

    // Link groups of the older "MG" monthly system (up to 2022): use indicator and source group.
    virtual QString RetornaFoniduso_TORVIMMG(const QString &VINGRUPO) const = 0;
    virtual QString RetornaFongrupo_TORVIMMG(const QString &VINGRUPO) const = 0;

    // Revenue-to-source link of the court's revenue-source table. The column names must be columns
    // of that table; Filtros holds "FRG=..." / "FRC=..." lines.
    virtual QString RetornaFiltroVincReceita(const QString &Codre, const QString &CampoSQL,
                                             const QString &CampoFonteRetorno,
                                             const QStringList &Filtros = {}) = 0;
    virtual bool ValidaVinculoReceitaFonte(const QString &Codre, const QString &Fonte,
                                           const QString &CampoFonteRetorno,
                                           const QStringList &Filtros = {}) = 0;
    virtual QString MontaFiltroVinculoReceitaFonte(const QString &CampoSQL, const QString &Codre,
                                                   const QString &CampoFonteRetorno,
                                                   const QStringList &Filtros = {}) = 0;
    virtual bool UtilizaVinculoReceitaFonte() const = 0;

    // OCA areas and sub-areas ("D": code and description, "V": code).
    virtual QStringList CarregaComboarea_OCA(const QString &Funcao, const QString &SubFuncao,
                                             const QString &Tp, bool LimpaCampos) const = 0;
    virtual QStringList CarregaComboSubArea_OCA(const QString &Area, const QString &Tp,
                                                bool LimpaCampos) const = 0;

    // Whether the court's chart of accounts of the exercise must be loaded again.
    virtual bool VERIFICA_SE_ATUALIZA_PLANO() = 0;

    // Coordinates of a place against the bounds of its municipality.
    virtual QString GetIntervaloLatitude(const QString &CodCidade_IBGE) = 0;
    virtual QString GetIntervaloLongitude(const QString &CodCidade_IBGE) = 0;
    virtual bool LatitudePermitida(const QString &CodCidade_IBGE, const QString &Latitude) = 0;
    virtual bool LongitudePermitida(const QString &CodCidade_IBGE, const QString &Longitude) = 0;

    // The two consistency reports, one line per item (empty: nothing found).
    virtual QStringList VERIFICACOES_COM_ERRO() = 0;
    virtual QStringList VERIFICACOES_DESCON_DETALHE() = 0;
};
