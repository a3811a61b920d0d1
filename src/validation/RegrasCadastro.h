#pragma once
// The validator's rules as pure functions of the client's state: the state (UF), the exercise as
// stored (Mexer), the tax number, the chart flags and the special entity's CNPJ setting. The
// validator object delegates to them; tests drive them without a database.
//
// Rules pick first by UF (compared exactly), then by the exercise (Mexer as a whole number). A code
// that has to be converted and is not a whole number raises EConvertError.
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <functional>
#include <optional>
#include <vector>

struct TEstadoCliente {
    QString UF;    // two capital letters
    QString Mexer; // the exercise as stored
    QString CGC;
    QString PCASP;
    bool VUtilizaPlanoPadrao = false;
    QString CNPJEntidadeEspecial; // setting; empty: no entity is special
};

class TRegrasCadastro {
public:
    explicit TRegrasCadastro(TEstadoCliente estado = {}) : m_e(std::move(estado)) {}

    const TEstadoCliente &Estado() const { return m_e; }
    // Mexer as a whole number (EConvertError when it is not one).
    int Exercicio() const;
    bool Verifica_EntidadeEspecial() const;

    // Extra-budget sources. The configuration value "CONTROLE_EXTRA" comes from ParametroControleExtra
    // (the validator reads it from the database; unset: empty).
    std::function<QString()> ParametroControleExtra;
    bool Existe_Fonte_Extra() const;
    bool Obriga_fonte_extra_tce() const;
    bool Fonte_Extra_Valida(const QString &AtpFonte, const QString &AFonte) const;
    QString Retorna_Fonte_Extra(const QString &AtpFonte) const;
    bool Valida_Fonte_Extra(const QString &Foninduso, const QString &FONGRUPO, const QString &Foncodigo,
                            const QString &FONRO, const QString &VINGRUPO, const QString &VINCODIGO,
                            const QString &TipoValidacao, QString &MsgErro) const;
    bool Valida_Fonte_Orcam(const QString &Foninduso, const QString &FONGRUPO, const QString &Foncodigo,
                            const QString &FONRO, const QString &VINGRUPO, const QString &VINCODIGO,
                            const QString &TipoValidacao, QString &MsgErro) const;

    // National-treasury codes.
    bool VALIDA_FONTESTN(const QString &F) const;
    bool VALIDA_COMPL_FONTESTN(const QString &F) const;
    QString RETORNA_LISTA_FONTE_STN() const;
    QString RETORNA_FONTE_STN_TCE(const QString &FONIDUSO, const QString &FONGRUPO, const QString &FONCODIGO,
                                  const QString &FONRO, const QString &FONTE_STN) const;
    QString RETORNA_COMPL_STN_TCE(const QString &FONCODIGO, const QString &FONRO,
                                  const QString &COMPLEMENTO_STN) const;
    // The national codes of an exercise as whole numbers, in list order (empty before 2019), and the
    // number of tails per leading digit.
    static QVector<qint64> CodigosSTN(int exercicio);
    // The same codes in their dotted form ("1.001.0000" up to 2021, "1.500" from 2022).
    static QStringList CodigosSTNPontuados(int exercicio);
    static int QuantidadeFinaisSTN(int exercicio);

    // Compositions and link groups.
    bool VALIDA_FUNCAOSUBFUNCAO(const QString &F, const QString &S) const;
    std::optional<QStringList> Composicoes(const QString &UF) const;
    QString Composicao_valida_string(const QString &Desdobro) const;
    bool Composicao_valida(QString &Foniduso, QString &FONGRUPO, QString &Foncodigo, QString &FONRO) const;
    bool VALIDA_VINGRUPO(const QString &VINGRUPO) const;

    // Application codes and the PI rules.
    bool VALIDA_APLICACAO(const QString &VINGRUPO, const QString &VINCODIGO,
                          bool INVALIDAVINCODIGOZERO) const;
    bool VALIDA_COMPL_FONTE_SAGRES_PI(const QString &FONGRUPO, const QString &FONRO, QString &MSG,
                                      const QString &TIPO_ENTIDADE) const;
    bool VALIDA_VINGRUPO_SAGRES_PI(const QString &FONGRUPO, const QString &VINGRUPO, QString &MSG) const;

    // The four parts of a source of funds.
    bool VALIDA_FONRO_FR(const QString &X) const;
    bool VALIDA_IDUSO_FR(const QString &X) const;
    bool VALIDA_GRUPO_FR(const QString &X) const;
    bool VALIDA_CODIGO_FR(const QString &X) const;

    // Function and sub-function.
    bool VALIDA_FUNCAO(const QString &X) const;
    bool VALIDA_SUBFUNCAO(const QString &X, const QString &ANO) const;

    // Link group of a commitment.
    bool VERIFICA_GRUPO_VINCULO(const QString &X) const;

    // Link groups of the older monthly system of "MG" clients, up to 2022: the use indicator (one
    // digit) and the source group (two digits); empty where the group has none.
    QString RetornaFoniduso_TORVIMMG(const QString &VINGRUPO) const;
    QString RetornaFongrupo_TORVIMMG(const QString &VINGRUPO) const;

    // Revenue-to-source link. The revenue prefix that the lookup matches (empty: no lookup), and the
    // filter lines that apply ("FRG"/"FRC" with a non-blank value, "GO" only) as (column, value).
    QString PrefixoVinculoReceita(const QString &Codre) const;
    QList<QPair<QString, QString>> FiltrosVinculoReceita(const QStringList &Filtros) const;
    // Whether the link applies to the client at all.
    bool UtilizaVinculoReceitaFonte() const;
    // The check of one source against the joined list, and the SQL fragment of a column over it.
    static bool FonteNaLista(const QString &Lista, const QString &Fonte);
    static QString FiltroDaLista(const QString &CampoSQL, const QString &Lista);

    // Chart-of-accounts update probe. A probe runs a query of CONPLA_TCE when its state, exercise
    // and standard-chart condition hold; its outcome either stops with true or sets the answer
    // returned at the end (which starts false). PrimeiraLinha runs a query and gives its first row,
    // or nothing when it returned none.
    enum class TDesfechoSonda {
        AchouVerdadeiro,                // found: true
        VazioVerdadeiro,                // empty: true
        AchouColunaVaziaVerdadeiro,     // found with the first column blank: true
        ContagemVerdadeiro,             // the first column counts 1 or more: true
        RespostaVazio,                  // answer: true if empty
        RespostaAchou,                  // answer: true if found
        RespostaVazioOuColunaVazia,     // answer: true if empty or the first column is blank
        RespostaVazioOuColunaVaziaPula, // the same; when true, the next probe is skipped
    };
    struct TSondaPlano {
        const char *UFs; // comma-separated; empty: every state
        int De, Ate;     // exercises, inclusive
        bool SoPlanoPadrao;
        const char *SQL;
        TDesfechoSonda Desfecho;
    };
    static const std::vector<TSondaPlano> &SondasPlano();
    using TPrimeiraLinha = std::function<std::optional<QVector<QVariant>>(const QString &sql)>;
    bool VERIFICA_SE_ATUALIZA_PLANO(const TPrimeiraLinha &PrimeiraLinha) const;

    // The OCA areas of a function and sub-function and the sub-areas of an area. Tp "D": code,
    // " - " and description; "V": the code alone; any other value: nothing.
    static QStringList CarregaComboarea_OCA(const QString &Funcao, const QString &SubFuncao,
                                            const QString &Tp);
    static QStringList CarregaComboSubArea_OCA(const QString &Area, const QString &Tp);

private:
    bool Uf(const char *uf) const { return m_e.UF == QLatin1String(uf); }
    TEstadoCliente m_e;
};
