#pragma once
// The chart-of-accounts rules object as the rest of the program sees it. The start-up keeps one in the
// main data module (TDM::PCASP_OBJ); the rules themselves live in src/chart_of_accounts.
#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <variant>

// A fragment of SQL handed out by the rules: nothing for that request (unassigned), one text ready to
// be concatenated, or a list of texts (column names, first index 0). An empty text is a result of its
// own, distinct from unassigned.
class TFragmentoPCASP {
public:
    TFragmentoPCASP() = default;
    TFragmentoPCASP(const QString &texto) : m_valor(texto) {}
    TFragmentoPCASP(const char *texto) : m_valor(QString::fromUtf8(texto)) {}
    TFragmentoPCASP(const QStringList &lista) : m_valor(lista) {}

    bool NaoAtribuido() const { return std::holds_alternative<std::monostate>(m_valor); }
    bool EhTexto() const { return std::holds_alternative<QString>(m_valor); }
    bool EhLista() const { return std::holds_alternative<QStringList>(m_valor); }
    // The text; "" when unassigned or a list.
    QString Texto() const { return EhTexto() ? std::get<QString>(m_valor) : QString(); }
    // The list; empty when unassigned or a text.
    QStringList Lista() const { return EhLista() ? std::get<QStringList>(m_valor) : QStringList(); }

    bool operator==(const TFragmentoPCASP &o) const = default;

private:
    std::variant<std::monostate, QString, QStringList> m_valor;
};

// The option component of the filter operations: nothing, a check-list box or a web panel (any
// object; others are ignored), or, for FiltroAplicacaoDetalhada, a list of kind numbers.
using TComponentePCASP = std::variant<std::nullptr_t, QObject *, QList<int>>;
// The choice component the source-complement operations load: a widget (combo boxes, a grid) or a
// string list of values; anything else loads nothing.
using TAlvoComplementoPCASP = std::variant<std::nullptr_t, QObject *, QStringList *>;

// Accounts and filters of an expense category.
class IPCASPDespesaResult {
public:
    virtual ~IPCASPDespesaResult() = default;
    virtual QString GetContaDebito() const = 0;
    virtual QString GetFiltroDebito() const = 0;
    virtual QString GetContaCredito() const = 0;
    virtual QString GetFiltroCredito() const = 0;
    virtual void SetContaDebito(const QString &value) = 0;
    virtual void SetContaCredito(const QString &value) = 0;
    virtual void SetFiltroDebito(const QString &value) = 0;
    virtual void SetFiltroCredito(const QString &value) = 0;
};

// Variation and accrual accounts and filters of a revenue code.
class IPCASPReceitaResult {
public:
    virtual ~IPCASPReceitaResult() = default;
    virtual QString GetCONTA_BALCO_PATRIM_V() const = 0;
    virtual QString GetCONTA_BALCO_PATRIM_C() const = 0;
    virtual QString GetFILTRO_BALCO_PATRIM_V() const = 0;
    virtual QString GetFILTRO_BALCO_PATRIM_C() const = 0;
    virtual void SetCONTA_BALCO_PATRIM_V(const QString &value) = 0;
    virtual void SetCONTA_BALCO_PATRIM_C(const QString &value) = 0;
    virtual void SetFILTRO_BALCO_PATRIM_V(const QString &value) = 0;
    virtual void SetFILTRO_BALCO_PATRIM_C(const QString &value) = 0;
};

// The rules for one client (state and exercise) and one entity. Database errors raise out of every
// operation except PossuiVersaoEvento.
class IPCASP {
public:
    virtual ~IPCASP() = default;

    virtual int VersaoEvento() = 0;
    virtual bool PossuiVersaoEvento(int versao) = 0;
    virtual std::shared_ptr<IPCASPDespesaResult> DadosContabeisDespesa(const QString &catec) = 0;
    virtual std::shared_ptr<IPCASPReceitaResult> DadosContabeisReceita(const QString &codre) = 0;
    virtual bool UtilizaPCASP() = 0;
    virtual bool UtilizaPCASPEstadual() = 0;
    virtual bool UtilizaPlanoPadrao() = 0;
    virtual QString UF_RECEITA() = 0;
    virtual QString UF_DESPESA() = 0;
    virtual QString UF_PLANO() = 0;
    virtual bool UsaEstruturaPCASP2018() = 0;
    virtual int NivelDetalheReceita() = 0;
    virtual QString MascaraReceita() = 0;
    virtual QString MascaraFonte() = 0;
    virtual int TamanhoSubdesdobro(const QString &uf) = 0;
    virtual QString ContaContrapartida(const QString &conta) = 0;
    virtual TFragmentoPCASP CamposContaCorrente(int tipoContaCorrente, const QString &modo) = 0;
    virtual TFragmentoPCASP SQLInformacoesComplementares(int tipoContaCorrente, const QString &modo) = 0;
    virtual TFragmentoPCASP SQLInformacoesComplementaresFONRO(int tipoContaCorrente, const QString &modo) = 0;
    // The stored contents (column `dados`); a null QVariant when there is no such file.
    virtual QVariant ArquivoAuxiliar(const QString &nomeArquivo) = 0;
    virtual QString FiltroFontesEstado(const QString &alias) = 0;
    virtual bool ExisteCatecPadrao(const QString &catec, bool analitica) = 0;
    virtual QString FiltroCatec(const QString &catec, const QString &subelemento) = 0;
    virtual QString FiltroRecursosEspeciais(const QString &alias, quint8 tipo,
                                            const TComponentePCASP &componente = nullptr) = 0;
    virtual QString FiltroAplicacao(const QString &alias, quint8 tipo,
                                    const TComponentePCASP &componente = nullptr) = 0;
    virtual QString FiltroAplicacaoDetalhada(const QString &alias, const QString &aliasRestos, quint8 tipo,
                                             const TComponentePCASP &componente = nullptr) = 0;
    virtual bool ExisteMovimentoMes(quint8 mes, const QString &empresa) = 0;
    virtual bool PreencherComplementoFonte(const TAlvoComplementoPCASP &componente, const QString &fonte,
                                           const QString &tipo, const QString &funcao,
                                           const QString &naturezaReceita, int tipoEntidade) = 0;
    virtual bool PreencherComplementoFonteSimples(const TAlvoComplementoPCASP &componente,
                                                  const QString &fonte, int tipoEntidade) = 0;
    // The standard catalogue of expense categories of the exercise as a dataset packet
    // (TClientDataSet::SaveToXml form; columns CATEC, DESCRICAO, TIPO).
    virtual QByteArray ListaCatecPadrao() = 0;
    virtual bool DespesaMaterialConsumo(const QString &catec) = 0;
    virtual bool UsaRegraPlano2022() = 0;
    // Copies this object's state into pObj, creating it when empty; pObj must be of the same class.
    virtual void Assign(std::shared_ptr<IPCASP> &pObj) = 0;
};

// Asks the main data module's rules object whether the 2018 revenue-code structure applies. Raises
// when the start-up has not created the rules object.
bool UsaEstruturaPCASP2018();
