#pragma once
// The chart-of-accounts rules for one client (state and exercise) and one entity. Every database read
// goes through the IPCASPDataAccess port; the exercise is kept as text and converted at each comparison.
#include "chart_of_accounts/PCASPDataAccess.h"
#include "foundation/core/PCASP.h"

class TPCASP : public IPCASP {
public:
    // _DB: the entity number, or -1 for none (accepted only with at most one client record).
    TPCASP(const QString &estado, const QString &exercicio, std::shared_ptr<IPCASPDataAccess> dataAccess,
           int _DB);
    ~TPCASP() override;

    int VersaoEvento() override;
    bool PossuiVersaoEvento(int versao) override;
    std::shared_ptr<IPCASPDespesaResult> DadosContabeisDespesa(const QString &catec) override;
    std::shared_ptr<IPCASPReceitaResult> DadosContabeisReceita(const QString &codre) override;
    bool UtilizaPCASP() override;
    bool UtilizaPCASPEstadual() override;
    bool UtilizaPlanoPadrao() override { return FUtilizaPlanoPadrao; }
    QString UF_RECEITA() override { return F_UF_RECEITA; }
    QString UF_DESPESA() override { return F_UF_DESPESA; }
    QString UF_PLANO() override { return F_UF_PLANO; }
    bool UsaEstruturaPCASP2018() override;
    int NivelDetalheReceita() override;
    QString MascaraReceita() override;
    QString MascaraFonte() override;
    int TamanhoSubdesdobro(const QString &uf) override;
    QString ContaContrapartida(const QString &conta) override;
    TFragmentoPCASP CamposContaCorrente(int tipoContaCorrente, const QString &modo) override;
    TFragmentoPCASP SQLInformacoesComplementares(int tipoContaCorrente, const QString &modo) override;
    TFragmentoPCASP SQLInformacoesComplementaresFONRO(int tipoContaCorrente, const QString &modo) override;
    QVariant ArquivoAuxiliar(const QString &nomeArquivo) override;
    QString FiltroFontesEstado(const QString &alias) override;
    bool ExisteCatecPadrao(const QString &catec, bool analitica) override;
    QString FiltroCatec(const QString &catec, const QString &subelemento) override;
    QString FiltroRecursosEspeciais(const QString &alias, quint8 tipo,
                                    const TComponentePCASP &componente = nullptr) override;
    QString FiltroAplicacao(const QString &alias, quint8 tipo,
                            const TComponentePCASP &componente = nullptr) override;
    QString FiltroAplicacaoDetalhada(const QString &alias, const QString &aliasRestos, quint8 tipo,
                                     const TComponentePCASP &componente = nullptr) override;
    bool ExisteMovimentoMes(quint8 mes, const QString &empresa) override;
    bool PreencherComplementoFonte(const TAlvoComplementoPCASP &componente, const QString &fonte,
                                   const QString &tipo, const QString &funcao, const QString &naturezaReceita,
                                   int tipoEntidade) override;
    bool PreencherComplementoFonteSimples(const TAlvoComplementoPCASP &componente, const QString &fonte,
                                          int tipoEntidade) override;
    QByteArray ListaCatecPadrao() override;
    bool DespesaMaterialConsumo(const QString &catec) override;
    bool UsaRegraPlano2022() override;
    void Assign(std::shared_ptr<IPCASP> &pObj) override;

    // The MG source-of-funds expression over CONDIA_TCE columns (empty for other states).
    QString FiltroFonte() const { return FFiltroFonte; }

private:
    TPCASP(); // all fields empty; used by Assign

    // " " + (" " + clausula + " ") + (alias + ".") + "DB = " + n + " "; empty for a negative entity.
    QString FiltroDB(const QString &alias, const QString &clausula) const;
    void DefinirUFs();
    // Company number of the one client entity whose source-of-funds expression differs up to 2017:
    // setting CNPJEntidadeEspecial of module PCASP in CONFIG_QUVA; empty (no such entity) by default.
    QString CNPJEntidadeEspecial() const;
    int Ano() const; // the exercise as a number; raises the conversion error on junk
    void CarregarCatalogo();
    QString CondicaoCovid(const QString &alias, bool formasEstaduais) const;
    QString CondicaoRecursoEspecial(const QString &alias, int tipo) const;
    QString CondicaoAplicacao(const QString &alias, int tipo) const;
    QString CondicaoAplicacaoDetalhada(const QString &alias, const QString &aliasRestos, int tipo) const;

    std::shared_ptr<IPCASPDataAccess> FDataAccess;
    bool FPCASPAtivo = false;
    QString FExercicio;
    int FDB = -1;
    std::unique_ptr<TClientDataSet> _CdsNMSC;
    QString FEstado;
    QString FFiltroFonte;
    bool FUtilizaPcasp = false;
    bool FUtilizaPlanoPadrao = false;
    bool FCunsultaUtilizaPcasp = false;
    QString F_UF_RECEITA;
    QString F_UF_DESPESA;
    QString F_UF_PLANO;
};

// Caption of a kind of FiltroAplicacaoDetalhada; "" for a number without a kind.
QString LegendaAplicacaoDetalhada(int tipo);
