#pragma once
// The core every yearly generator shares: the record writing (fields by kind, lines, trailer,
// cancellation), the log and error report, the run skeleton (entry checks, corrections, stops,
// dispatch by type, placeholders, end question, packing) and the payroll lookups. A year's class
// (TDmArqs_2026 ...) adds its writers with RegistraEscritor and its differences through its profile.
#include "foundation/data/ClientDataSet.h"
#include "foundation/db/FDQuery.h"
#include "generation/core/ContextoGeracao.h"
#include "generation/core/IDmGeracao.h"
#include "generation/core/PerfilGeracao.h"
#include "platform/Errors.h"

#include <QFile>
#include <QHash>
#include <QObject>
#include <any>
#include <array>
#include <cstdlib>
#include <functional>
#include <memory>

class TReport;
class QFileDevice;
class TCompactacaoAntecipada;

// Portuguese reason of a failed file operation, from the system's error number or the file's state.
QString MotivoDoSistema(int erroSistema);
QString MotivoDoArquivo(const QFileDevice &f);

class TDmArqsBase : public QObject, public IDmGeracao {
    Q_OBJECT
public:
    TDmArqsBase(const TPerfilGeracao &perfil, const TContextoGeracao &contexto, QObject *owner = nullptr);
    ~TDmArqsBase() override;

    // ---- IDmGeracao
    bool Gera_arquivos(const QString &Tipo, const QString &UG, const QString &Caminho, const QString &Mes,
                       bool _zipar, bool _ignorarMovContabil,
                       const std::optional<QStringList> &listarq) override;
    TClientDataSet *GetDataSourceLog() override { return CdsLog; }
    TClientDataSet *GetDataSourceGerando() override { return CdsGerando; }
    int GetQuantidadeErros() const override { return ErrosGeral; }
    bool Cancelar() override;
    void PrintRelatorioErros(const QString &Entidade, const QString &Mes) override;
    QStringList ArquivosDisponiveis(const QString &Tipo) const override;

    // ---- writers: a file writer receives the two-digit month ("00" for planning and balance).
    using TEscritor = std::function<void(const QString &mes)>;
    // The code must be one of the profile's files of that type; a later call replaces the writer.
    void RegistraEscritor(const QString &tipo, const QString &codigo, TEscritor escritor);
    // The writer of a code for the run without a file list, where it differs from the one a list calls
    // (the balance PFR); without it the run without a list calls the code's writer.
    void RegistraEscritorSemLista(const QString &tipo, const QString &codigo, TEscritor escritor);
    bool TemEscritor(const QString &tipo, const QString &codigo) const;

    // ---- record core
    void AbreArquivo(const QString &nome);
    void AbreConsulta(const QString &sql);
    // `campo` names the field in the overflow report; without it the field is named by its position.
    QString FormataCampo(const QString &tipo, const QString &valor, int tamanho, QAnyStringView campo = {});
    // The same with the kind as a literal ("N", "S", ...): a writer's field costs no text for its kind,
    // nor for its name, which becomes a text only for a report.
    QString FormataCampo(const char *tipo, const QString &valor, int tamanho, QAnyStringView campo = {});
    // The same field written straight at the end of `linha`, the record being built (no text of its own):
    // a record built this way and given to GravaLinha holds the same characters as its fields joined.
    void AnexaCampo(QString &linha, const QString &tipo, const QString &valor, int tamanho,
                    QAnyStringView campo = {});
    void AnexaCampo(QString &linha, const char *tipo, const QString &valor, int tamanho, QAnyStringView campo = {});
    void GravaLinha(const QString &linha);
    void FechaArquivo(int tamanhoFiller, int tamanhoSequencia = 6);
    void FechaConsultas();
    void CriaArquivoDoc(const QString &nomeBase);
    static QString IifStr(bool Quest, const QString &Var1, const QString &Var2);
    // `Valor` rounded to `Decimal` places, halves away from zero, on its decimal value (2.675 gives
    // 2,68 although the nearest double lies below), in the shortest general notation ("12,5", "3").
    static QString Arredonda_ret_String(double Valor, int Decimal);
    static QString Arredonda_ret_String(const Currency &Valor, int Decimal);

    // ---- log and error report
    void GravaLog(const QString &codigo, const QString &descricao, const QString &tipo,
                  const QString &arquivo, const QString &problema, const QString &solucao, int linha);
    // The error report over the log, ready for preview, printing or PDF.
    std::shared_ptr<TReport> MontaRelatorioErros(const QString &Entidade, const QString &Mes);

    // ---- payroll system
    void CarregaIntegracaoFolha();
    // The court id `coluna` of a payroll commitment ("" when none); the exercise plays no part under
    // FolhaSoNoModoDaEntidade.
    QString BuscaIdsFolha(const QString &entidade, const QString &nroEmpenho, const QString &folhaCtrlId,
                          const QString &coluna, const QString &exercicio, const QString &mes);
    // The same without the exercise, for the profiles that match a manual commitment by its month alone
    // (FolhaSoNoModoDaEntidade).
    QString BuscaIdsFolha(const QString &entidade, const QString &nroEmpenho, const QString &folhaCtrlId,
                          const QString &coluna, const QString &mes);
    // Closes the payroll datasets, so the next file reads the payroll database afresh (EMP, OPS); a
    // profile that reads them once per run keeps them open.
    void FechaConsultasFolha();

    // ---- corrections and checks of every run
    void AtualizaDeducoesFundeb();
    // I.0004: one row when any revenue deduction lacks its court code.
    void VerificaDeducoesFundeb();

    // The run's entity codes as a list of bound parameters ":<prefixo>0, :<prefixo>1, ..." (added to
    // `params`), for an IN (...) of a writer's query; "NULL" when the run has none.
    QString ListaEntidadesSql(QVariantMap &params, const QString &prefixo) const;
    // The code of the file being written: the leading letters of its name, upper-cased ("EMP0326.txt": EMP).
    QString CodigoArquivoAtual() const;

    // What one writer builds and another writer of the same run reads again (a table two files are
    // written from), under a key those writers agree on; every run starts with none.
    std::any &DaExecucao(const QString &chave) { return m_daExecucao[chave]; }

    const TPerfilGeracao &Perfil() const { return m_perfil; }
    TContextoGeracao &Contexto() { return m_ctx; }
    TFDConnection *Conexao() const { return m_ctx.Conexao; }
    QDate Hoje() const { return m_ctx.Hoje ? m_ctx.Hoje() : QDate::currentDate(); }

    // ---- datasets (owned by the data module)
    TClientDataSet *CdsLog;
    TClientDataSet *CdsGerando;
    TFDQuery *CdsSql, *CdsSql2, *CdsSql3, *CdsSql4, *CdsSql5, *CdsSql6, *cdsSql1;
    TFDQuery *qry1, *qry2;
    TFDQuery *cdsTasmor_Aux, *cdsTasmor_EmpAutomatico, *cdsTasmor_EmpManual;

    // ---- run fields
    bool Cancela = false;
    bool zipar = false;
    bool ignorarMovContabil = false;
    bool temIntegracaoTasmor = false;
    qint32 QtdLinha = 0;
    qint32 QtdErros = 0;
    qint32 Seq = 0;
    qint32 ErrosGeral = 0;
    QStringList ListaArq;
    QString PathTXT, NomeZip, Arq, codFontRecursos, TipoErro, Entidade, TodasEntidades, CodMun, Exerc,
        TipoArq, DtGeracao;
    QHash<QString, QString> listaEntidade_EmpenhoFolhaManual, listaEntidadeQUVA_Tasmor;

    // A value its kind cannot read (an amount that is no number, a date that is no date): an error row
    // naming file, line and field, the file's row marked failed, and the run ended with that text.
    [[noreturn]] void FalhaDeConversao(const QString &tipo, int tamanho, const QString &campo,
                                       const QString &valor, const QString &motivo);

protected:
    // Entry checks a year adds to I.0001-I.0003 (they log rows of kind "I"; any row stops the run):
    // I.0004 when the profile asks for it. A year that adds its own calls this one first.
    virtual void VerificacoesAdicionais();
    IProgressoGeracao *Progresso() const { return m_ctx.Progresso; }

private:
    // The manual-mode lookup by company, commitment number and month (FolhaSoNoModoDaEntidade).
    QString BuscaFolhaManualDoMes(const QString &empresa, const QString &nroEmpenho, const QString &coluna,
                                  const QString &mes);
    // Raises when the code is not one of the profile's files of the type.
    void ConfereCodigo(const QString &tipo, const QString &codigo) const;
    void Executa(const QString &Tipo, const QString &UG, const QString &Caminho, const QString &Mes,
                 const std::optional<QStringList> &listarq);
    void VerificacoesEntrada();
    void ChamaEscritores(const QString &tipo, const QString &mes, const std::optional<QStringList> &codigos,
                         const QStringList &omitidos = {});
    void ChamaEscritoresDaLista(const QString &tipo, const QString &mes,
                                const std::optional<QStringList> &codigos, const QStringList &omitidos);
    void DocumentosLOA();
    void Finaliza();
    // Packs ListaArq into the run's archive, under the wait window unless `comAguarde` is off.
    bool Compacta(QString &erro, bool comAguarde = true);
    // The end message of a run that wrote no file (nothing chosen, or no writer for the choice).
    static QString NenhumArquivoGerado();
    void RecriaGerando();
    void RecriaLog();
    void AbortaSeCancelado();
    // The current file's temporary copy is closed and removed (cancellation, failure).
    void DescartaArquivoParcial();
    [[noreturn]] void FalhaAoCriar(const QString &motivo);
    // The file's row shows it failed (its errors, the failure icon): it is not left looking finished.
    void MarcaArquivoFalho();
    void RegistraExcesso(const QString &tipo, int tamanho, const QString &campo, const QString &semCorte,
                         const QString &gravado);
    // Hands the block of lines to the system; false when the system refused part of it.
    bool Descarrega();
    // Puts the bytes into the block of lines, handing every block that fills to the system; false when
    // the system refused one.
    bool AnexaBytes(const char *p, qsizetype n);
    // Puts the line in Windows-1252 into the block of lines the same way, counting its LF bytes.
    bool AnexaLinha(const QString &linha, qint64 &quebras);
    struct TLiberaBloco {
        void operator()(char *p) const { std::free(p); }
    };
    // A field's text block free for reuse (no caller holds it any more).
    QString &CampoLivre();
    friend class TRegistroFixo;

    TPerfilGeracao m_perfil;
    TContextoGeracao m_ctx;
    QHash<QString, QHash<QString, TEscritor>> m_escritores;         // type -> code -> writer
    QHash<QString, QHash<QString, TEscritor>> m_escritoresSemLista; // the same, runs without a list
    std::unique_ptr<QFile> m_arquivo;                               // the temporary copy being written
    QString m_caminhoParcial;                                       // its temporary name
    QString m_caminhoFinal;                                         // where it goes when it closes
    qint64 m_quebras = 0;                                           // LF bytes written to the current file
    bool m_terminaEmQuebra = true;
    qint64 m_bytes = 0;
    int m_campoNaLinha = 0;                      // fields formatted since the last line was written
    int m_posicaoNaLinha = 0;                    // characters formatted since the last line was written
    QList<int> m_entidades;                      // the run's entity codes
    QHash<QString, std::any> m_daExecucao;       // shared by the run's writers (DaExecucao)
    QString m_mesTexto;                          // month part of the archive name
    std::unique_ptr<char, TLiberaBloco> m_bloco; // Windows-1252 lines not yet handed to the system:
                                                 // a page-aligned block the system takes whole
    qsizetype m_cheio = 0;                       // bytes of the block in use
    int m_erroGravacao = 0;                      // the system's reason of the last refused block
    // the files of a run that will be packed, deflated as they are written
    std::unique_ptr<TCompactacaoAntecipada> m_antecipada;
    // field texts handed out, reused once their callers let them go: as many as a joined record holds
    std::array<QString, 32> m_campos;
    size_t m_proximoCampo = 0; // where the search for a free one starts
    QString m_campoExtra;      // used when every one of them is still held
    QString m_registroLivre;   // a record's text block given back by the last TRegistroFixo
};

// A record built field by field, each formatted straight at its end (AnexaCampo) in the order of the
// calls, so the overflow report names each field's real position, and written by Grava(). Its text
// block is lent by the core and given back when it ends, so a record costs neither a text per field
// nor a block of its own:
//   TRegistroFixo(g).Anexa("N", "10", 2).Anexa("S", nome, 60, "nome").Anexa(CampoSequencia(g)).Grava();
class TRegistroFixo {
public:
    explicit TRegistroFixo(TDmArqsBase &g);
    ~TRegistroFixo();
    TRegistroFixo(const TRegistroFixo &) = delete;
    TRegistroFixo &operator=(const TRegistroFixo &) = delete;

    // A field of the kind given, as FormataCampo formats it.
    TRegistroFixo &Anexa(const char *tipo, const QString &valor, int tamanho, QAnyStringView campo = {}) {
        m_g.AnexaCampo(m_texto, tipo, valor, tamanho, campo);
        return *this;
    }
    TRegistroFixo &Anexa(const QString &tipo, const QString &valor, int tamanho, QAnyStringView campo = {}) {
        m_g.AnexaCampo(m_texto, tipo, valor, tamanho, campo);
        return *this;
    }
    // Characters already formatted (a constant, or fields a helper formatted).
    TRegistroFixo &Anexa(const QString &texto) {
        m_texto += texto;
        return *this;
    }
    // What the record holds so far, as GravaLinha would take it.
    const QString &Texto() const { return m_texto; }
    // Writes the record as a line of the file (GravaLinha).
    void Grava() { m_g.GravaLinha(m_texto); }

private:
    TDmArqsBase &m_g;
    QString m_texto;
};
