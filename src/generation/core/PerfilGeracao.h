#pragma once
// What one exercise's generator differs in from the common core: its file lists per generation type,
// the formatter variant, which checks and questions the run has, and how it packs.
#include "generation/core/CampoFixo.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

struct TArquivoLeiaute {
    QString Codigo; // "EMP"
    QString Titulo; // "ARQUIVO DOS EMPENHOS DO MÊS"
    QString Item() const { return Codigo + QStringLiteral(" - ") + Titulo; }
};

// The generation types as the run receives them.
namespace TiposGeracao {
inline const QString LOA = QStringLiteral("LOA");
inline const QString Mensal = QStringLiteral("MENSAL");
inline const QString Folha = QStringLiteral("FOLHA");
inline const QString Balanco = QStringLiteral("BALANÇO");
} // namespace TiposGeracao

struct TPerfilGeracao {
    int Exercicio = 2026;
    // Files of each type in the fixed order of the run (and of the screen's check list).
    QList<TArquivoLeiaute> ArquivosLOA, ArquivosMensal, ArquivosFolha, ArquivosBalanco;
    TVarianteFormatador Formatador = TVarianteFormatador::Corrigido;
    // The planning run ends with the three ".doc" placeholders.
    bool DocumentosLOA = true;
    // A run with errors still offers to pack its files.
    bool OfereceCompactarComErros = true;
    // Under a debugger, a balance run without file list asks whether to write PFR.
    bool PerguntaPFREmDepuracao = true;
    // A run with errors asks whether to pack only when packing was asked for; without it the run
    // ends with no dialog (the screen shows its log).
    bool PerguntaCompactarSoComPedido = false;
    // Yes to the question of a run with errors packs the files also when the archive was not asked
    // for; else only when it was.
    bool CompactaComErrosSemPedido = true;
    // The entry check of the budget units without court code takes the plan actions from the tables
    // before 2026 (PPA_ACOES, matched by power, organ and unit) instead of PLA_PPAACOES.
    bool AcoesPlanoAnteriores = false;
    // That check lists a unit without court code once for every type of the entities whose rows reach
    // it (distinct code, name and entity type); without it once per unit.
    bool UnidadesSemCodigoPorTipoDaEntidade = false;
    // The repairs of the bank accounts' court columns and of the settlement annulments' documents set
    // the audit-log and journal-lock session contexts (SET_CONTEXTO) around their write-backs; without
    // it they leave the session contexts alone.
    bool ContextoNasCorrecoes = true;
    // The payroll lookups are read again for every file that uses them (its writer closes them);
    // else once per run.
    bool FolhaRelidaPorArquivo = true;
    // Every start of a run completes the court code and name of the revenue deductions
    // (AtualizaDeducoesFundeb); without it the deductions are left as they are.
    bool CorrigeDeducoesFundeb = true;
    // The entry check I.0004: one log row when any revenue deduction has no court code (null or
    // blank), which stops the run as the other entry checks do.
    bool VerificaDeducoesFundeb = false;
    // The payroll lookup keeps to the entity's own mode (automatic or manual, no second try in manual
    // mode after automatic found nothing), matches a manual commitment by number and month without the
    // year, only rows whose asked column is filled, and searches nothing for an entity whose payroll
    // company is blank (without it the entity's own number stands for its company).
    bool FolhaSoNoModoDaEntidade = false;
    // Under FolhaSoNoModoDaEntidade: a manual commitment is matched by its company and number alone,
    // whatever its month.
    bool FolhaManualSemMes = false;
    // The run takes the user's choice of files (the screen's check lists); without it every file of
    // the type is written in the fixed order, whatever list is passed.
    bool AceitaListaArquivos = true;
    // The run takes the user's flag to leave the accounting movement out (no journal-sequence stop, the
    // files that then carry their trailer alone); without it the flag is ignored.
    bool AceitaIgnorarMovContabil = true;
    // A balance run stops when a chosen entity has no standard unit (TABEMPRESA.COD_UNID), listing them.
    bool VerificaUnidadePadraoBalanco = false;
    // The message of a run stopped by its entry checks (the log page is shown after it).
    QString MensagemInconsistencias =
        QStringLiteral("Existem inconsistências a serem corrigidas! Verifique na aba LOG de erros!");

    // The monthly files that a run without file list writes elsewhere than the check list shows them:
    // each code goes right after the other one (the decree file DMR comes after the fuel stock ECL,
    // while the screen lists it with the procurement files).
    QList<QPair<QString, QString>> MensalSemListaApos;
    // The monthly codes a run without file list writes, in their order, when they differ from the
    // screen's list altogether (the exercise whose screen lists its files in the later order while its
    // run without list keeps the earlier one); empty: the list's order with the moves above.
    QStringList MensalSemListaOrdem;

    // A run of several entities (a comma in the entity list) names its archive "CONSOLIDADO" instead of
    // the list itself.
    bool EntidadeConsolidada = false;
    // The chosen entities' court codes are read in entity order and the run stops at the first blank
    // one, naming that entity alone; without it every entity without code is listed.
    bool ParaNaPrimeiraEntidadeSemCodigo = false;
    // A run with errors packs its files, before its error message, when packing was asked for and the
    // program's second argument contains "design" (a desk of the development team); without it a run
    // with errors follows the other rules above.
    bool CompactaComErrosEmDesign = false;

    const QList<TArquivoLeiaute> &Arquivos(const QString &tipo) const;
    // The codes of a type in the order a run without file list writes them.
    QStringList OrdemSemLista(const QString &tipo) const;
    // The lists of the 2026 layouts (Part of the screen's check lists), shared by the years that keep them.
    static TPerfilGeracao Padrao2026();
};

// File code of a check-list entry: the text before its first "-", upper case, trimmed; "" without "-".
QString CodigoDoItem(const QString &item);
