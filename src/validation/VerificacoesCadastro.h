#pragma once
// The registry-data validator: the client of the accounting database (state, exercise, tax number,
// chart flags), connections of its own to the accounting database, the chart of accounts and the
// previous exercise, and every check of the interface, delegated to the pure rules.
//
// Its connections log in as the validator's database user (a deployment setting), use WIN1252 and
// dialect 3, and mark the session so that the database's own audit log leaves its work out.
#include "catalogues/SemeaduraCatalogos.h"
#include "foundation/core/VerificacoesCadastro.h"
#include "foundation/db/FDConnection.h"
#include "foundation/db/FDQuery.h"
#include "validation/RegrasCadastro.h"

#include <memory>

class IConfDb;
class TDM;

// Deployment settings of the validator, from the suite's INI file, section [VERIFICACOES_CADASTRO]:
// Usuario (default "BHOWJXT7"), Senha (default: the suite's database password, [QUVA] Senha) and
// CNPJEntidadeEspecial (default empty: no entity is special). The password is never logged or shown.
struct TConfigVerificacoesCadastro {
    static constexpr const char *Secao = "VERIFICACOES_CADASTRO";
    QString Usuario = QStringLiteral("BHOWJXT7");
    QString Senha;
    QString CNPJEntidadeEspecial;
    // Back end of the validator's connections; unset: the connections' default.
    std::optional<TDbBackend> Backend;

    // Reads the INI file of the settings; a missing password falls back to conf.Senha().
    static TConfigVerificacoesCadastro Carregar(const IConfDb &conf);
};

class TVerificacoesCadastro : public IVerificacoesCadastro {
public:
    // Opens the accounting connection (StrConn: "server/port:path" or a path), reads the client row
    // and prepares the rest. _DB negative: the database holds one entity; more than one client row
    // then raises. Database errors pass to the caller.
    TVerificacoesCadastro(const QString &CodEmpresa, const QString &StrConn, const QString &StrConnPCASP,
                          bool UtilizaPlanoPadrao, int _DB, const TConfigVerificacoesCadastro &config);
    // Switches the session log back on, then closes the connections.
    ~TVerificacoesCadastro() override;

    // The factory the main data module uses: entity code, the "DataBase" texts of its accounting and
    // chart-of-accounts connections, the standard-chart answer, _DB = -1, the settings of its INI.
    static std::shared_ptr<IVerificacoesCadastro> Criar(TDM &dm);
    // The "DataBase" text of a connection's parameters.
    static QString TextoDataBase(const TConnectionParams &p);

    static inline const QString kMsgDBObrigatorio = QStringLiteral(
        "Necessário informar o DB no construtor da classe “TVerificacoesCadastro” do Projeto!");

    // The entity filter appended to the object's queries: "" when FDB is negative; else " " +
    // (" " + Conector + " ") + (Alias + ".") + "DB = " + FDB + " ".
    QString FiltroDB(const QString &Alias, const QString &Conector) const;
    // After-connect handler of Conexao: the session context.
    void afterconection();

    TFDConnection &Conexao() { return *m_conexao; }
    TFDConnection &ConexaoPCASP() { return *m_conexaoPCASP; }
    TFDConnection &ConexaoAnt() { return *m_conexaoAnt; }
    const TRegrasCadastro &Regras() const { return m_regras; }
    QString Empresa() const { return m_empresa; }
    QString Mexer() const { return m_regras.Estado().Mexer; }
    QString UF() const { return m_regras.Estado().UF; }
    QString CGC() const { return m_regras.Estado().CGC; }
    QString PCASP() const { return m_regras.Estado().PCASP; }
    QString CORR_EXTRA() const { return m_corrExtra; }
    int FDB() const { return m_fdb; }

    void FechaConexoes() override;
    QString Erros() const override { return m_erros; }

    // Catalogue seeding (src/catalogues) on this object's connection, for its state, exercise and
    // entity; each returns the number of failures, listed in FalhasCatalogos() and Erros(), and leaves
    // the connections closed.
    int ATUALIZA_FONTES();
    int ATUALIZA_FONTE_STN();
    int ATUALIZA_OBJETIVO_META_ODS();
    const QList<TFalhaCatalogo> &FalhasCatalogos() const { return m_falhasCatalogos; }
    bool Verifica_EntidadeEspecial() override { return m_regras.Verifica_EntidadeEspecial(); }

    bool Existe_Fonte_Extra() override { return m_regras.Existe_Fonte_Extra(); }
    bool Obriga_fonte_extra_tce() override { return m_regras.Obriga_fonte_extra_tce(); }
    bool Fonte_Extra_Valida(const QString &AtpFonte, const QString &AFonte) override {
        return m_regras.Fonte_Extra_Valida(AtpFonte, AFonte);
    }
    QString Retorna_Fonte_Extra(const QString &AtpFonte) override {
        return m_regras.Retorna_Fonte_Extra(AtpFonte);
    }
    bool Valida_Fonte_Extra(const QString &Foninduso, const QString &FONGRUPO, const QString &Foncodigo,
                            const QString &FONRO, const QString &VINGRUPO, const QString &VINCODIGO,
                            const QString &TipoValidacao, QString &MsgErro) override {
        return m_regras.Valida_Fonte_Extra(Foninduso, FONGRUPO, Foncodigo, FONRO, VINGRUPO, VINCODIGO,
                                           TipoValidacao, MsgErro);
    }
    bool Valida_Fonte_Orcam(const QString &Foninduso, const QString &FONGRUPO, const QString &Foncodigo,
                            const QString &FONRO, const QString &VINGRUPO, const QString &VINCODIGO,
                            const QString &TipoValidacao, QString &MsgErro) override {
        return m_regras.Valida_Fonte_Orcam(Foninduso, FONGRUPO, Foncodigo, FONRO, VINGRUPO, VINCODIGO,
                                           TipoValidacao, MsgErro);
    }

    bool VALIDA_COMPL_FONTESTN(const QString &F) override { return m_regras.VALIDA_COMPL_FONTESTN(F); }
    QString RETORNA_LISTA_FONTE_STN() override { return m_regras.RETORNA_LISTA_FONTE_STN(); }
    bool VALIDA_FONTESTN(const QString &F) override { return m_regras.VALIDA_FONTESTN(F); }
    QString RETORNA_FONTE_STN(const QString &FONTE_STN) override;
    QString RETORNA_FONTE_STN_TCE(const QString &FONIDUSO, const QString &FONGRUPO, const QString &FONCODIGO,
                                  const QString &FONRO, const QString &FONTE_STN) override {
        return m_regras.RETORNA_FONTE_STN_TCE(FONIDUSO, FONGRUPO, FONCODIGO, FONRO, FONTE_STN);
    }
    QString RETORNA_COMPL_STN_TCE(const QString &FONCODIGO, const QString &FONRO,
                                  const QString &COMPLEMENTO_STN) override {
        return m_regras.RETORNA_COMPL_STN_TCE(FONCODIGO, FONRO, COMPLEMENTO_STN);
    }

    bool VALIDA_FUNCAOSUBFUNCAO(const QString &F, const QString &S) override {
        return m_regras.VALIDA_FUNCAOSUBFUNCAO(F, S);
    }
    std::optional<QStringList> Composicoes(const QString &uf) override { return m_regras.Composicoes(uf); }
    QString Composicao_valida_string(const QString &Desdobro) override {
        return m_regras.Composicao_valida_string(Desdobro);
    }
    bool Composicao_valida(QString &Foniduso, QString &FONGRUPO, QString &Foncodigo,
                           QString &FONRO) override {
        return m_regras.Composicao_valida(Foniduso, FONGRUPO, Foncodigo, FONRO);
    }
    bool VALIDA_VINGRUPO(const QString &VINGRUPO) override { return m_regras.VALIDA_VINGRUPO(VINGRUPO); }

    bool VALIDA_APLICACAO(const QString &VINGRUPO, const QString &VINCODIGO,
                          bool INVALIDAVINCODIGOZERO) override {
        return m_regras.VALIDA_APLICACAO(VINGRUPO, VINCODIGO, INVALIDAVINCODIGOZERO);
    }
    bool VALIDA_COMPL_FONTE_SAGRES_PI(const QString &FONGRUPO, const QString &FONRO, QString &MSG,
                                      const QString &TIPO_ENTIDADE) override {
        return m_regras.VALIDA_COMPL_FONTE_SAGRES_PI(FONGRUPO, FONRO, MSG, TIPO_ENTIDADE);
    }
    bool VALIDA_VINGRUPO_SAGRES_PI(const QString &FONGRUPO, const QString &VINGRUPO, QString &MSG) override {
        return m_regras.VALIDA_VINGRUPO_SAGRES_PI(FONGRUPO, VINGRUPO, MSG);
    }

    bool VALIDA_FONRO_FR(const QString &X) override { return m_regras.VALIDA_FONRO_FR(X); }
    bool VALIDA_IDUSO_FR(const QString &X) override { return m_regras.VALIDA_IDUSO_FR(X); }
    bool VALIDA_GRUPO_FR(const QString &X) override { return m_regras.VALIDA_GRUPO_FR(X); }
    bool VALIDA_CODIGO_FR(const QString &X) override { return m_regras.VALIDA_CODIGO_FR(X); }
    bool VALIDA_FUNCAO(const QString &X) override { return m_regras.VALIDA_FUNCAO(X); }
    bool VALIDA_SUBFUNCAO(const QString &X, const QString &ANO) override {
        return m_regras.VALIDA_SUBFUNCAO(X, ANO);
    }
    bool VERIFICA_GRUPO_VINCULO(const QString &X) override { return m_regras.VERIFICA_GRUPO_VINCULO(X); }

    // Link groups of the older "MG" monthly system.
    QString RetornaFoniduso_TORVIMMG(const QString &VINGRUPO) const override {
        return m_regras.RetornaFoniduso_TORVIMMG(VINGRUPO);
    }
    QString RetornaFongrupo_TORVIMMG(const QString &VINGRUPO) const override {
        return m_regras.RetornaFongrupo_TORVIMMG(VINGRUPO);
    }

    // Revenue-to-source link over TABRECEITA_FONTE of the chart-of-accounts database. The column
    // names must be columns of that table (any other name raises before a query). The values of
    // Filtros are bound, never pasted. Each call ends with FechaConexoes.
    QString RetornaFiltroVincReceita(const QString &Codre, const QString &CampoSQL,
                                     const QString &CampoFonteRetorno,
                                     const QStringList &Filtros = {}) override;
    bool ValidaVinculoReceitaFonte(const QString &Codre, const QString &Fonte,
                                   const QString &CampoFonteRetorno,
                                   const QStringList &Filtros = {}) override;
    // The fragment the caller appends to its WHERE clause: the checked column and digits read from
    // the database only.
    QString MontaFiltroVinculoReceitaFonte(const QString &CampoSQL, const QString &Codre,
                                           const QString &CampoFonteRetorno,
                                           const QStringList &Filtros = {}) override;
    bool UtilizaVinculoReceitaFonte() const override { return m_regras.UtilizaVinculoReceitaFonte(); }
    static inline const QStringList kColunasReceitaFonte = {
        QStringLiteral("CODRE"),        QStringLiteral("EXERCICIO"), QStringLiteral("UF"),
        QStringLiteral("FONTE_ORIGEM"), QStringLiteral("FRG"),       QStringLiteral("FRC"),
        QStringLiteral("VINGRUPO")};

    // OCA lists; LimpaCampos does not change the list.
    QStringList CarregaComboarea_OCA(const QString &Funcao, const QString &SubFuncao, const QString &Tp,
                                     bool LimpaCampos) const override {
        Q_UNUSED(LimpaCampos);
        return TRegrasCadastro::CarregaComboarea_OCA(Funcao, SubFuncao, Tp);
    }
    QStringList CarregaComboSubArea_OCA(const QString &Area, const QString &Tp,
                                        bool LimpaCampos) const override {
        Q_UNUSED(LimpaCampos);
        return TRegrasCadastro::CarregaComboSubArea_OCA(Area, Tp);
    }

    // Whether the court's chart loaded in CONPLA_TCE is out of date (read only).
    bool VERIFICA_SE_ATUALIZA_PLANO() override;

    // Coordinates against the bounds of the municipality in TABMUNICIPIO. A failure shows an error
    // box and answers empty or false.
    QString GetIntervaloLatitude(const QString &CodCidade_IBGE) override;
    QString GetIntervaloLongitude(const QString &CodCidade_IBGE) override;
    bool LatitudePermitida(const QString &CodCidade_IBGE, const QString &Latitude) override;
    bool LongitudePermitida(const QString &CodCidade_IBGE, const QString &Longitude) override;

    // The consistency report of the exercise (and the one-off correction of carried commitments).
    QStringList VERIFICACOES_COM_ERRO() override;
    // The report on sources and links of sheets (filling empty sources of extra sheets first).
    QStringList VERIFICACOES_DESCON_DETALHE() override;

private:
    int Semear(int (TSemeaduraCatalogos::*operacao)());
    // A query of a connection opened with its parameters; the entity is bound as :DB where used.
    std::unique_ptr<TFDQuery> Abrir(TFDConnection &c, const QString &sql, const QVariantMap &params = {});
    // The one-off correction of carried commitments; false when it failed (and was undone).
    bool CorrigeEmpenhosExtras();
    // The FONRO switch of the sources report: "RO", or ('CONTAS','HABIL_FONRO') = "S".
    bool RegrasFonro();
    QString DetalheDivergenciaFicha(const QString &Ficha, const QString &FichaExtra, const QString &tabela,
                                    const QString &empresa);
    // The coordinate test and range text of one axis ("LATITUDE" or "LONGITUDE").
    QString Intervalo(const QString &codigo, const QString &eixo, const QString &rotulo,
                      const QString &prefixoErro);
    bool Permitida(const QString &codigo, const QString &coordenada, const QString &eixo,
                   const QString &prefixoErro);
    // The entity filter with the entity bound as :DB (same text shape as FiltroDB).
    QString FiltroDBParam(const QString &Alias, const QString &Conector) const;
    QVariantMap ParamsDB() const;
    QString ParametroControleExtra(const QString &modulo, const QString &parametro);
    void PrepararConexao(TFDConnection &c, const QString &dataBase,
                         const TConfigVerificacoesCadastro &config);

    std::unique_ptr<TFDConnection> m_conexao;
    std::unique_ptr<TFDConnection> m_conexaoPCASP;
    std::unique_ptr<TFDConnection> m_conexaoAnt;
    std::unique_ptr<TFDQuery> m_qrx;
    std::unique_ptr<TFDQuery> m_qra;
    // Scratch queries of the reports, named as the reports expect them.
    std::unique_ptr<TFDQuery> m_qrxGrava, m_qAux, m_qVerifica, m_qAnt;
    std::unique_ptr<TFDQuery> m_fonteStn; // catalogue of RETORNA_FONTE_STN, loaded once
    QString m_empresa;
    QString m_corrExtra;
    QString m_erros;
    QList<TFalhaCatalogo> m_falhasCatalogos;
    QString m_parametroControleExtra;
    int m_fdb = -1;
    TRegrasCadastro m_regras;
};
