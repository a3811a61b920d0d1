#pragma once
// A catalogue list as the data files hold it, and its run over the row writers.
//
// File format (UTF-8, one instruction a line; '#' begins a comment line):
//   tabela T                   the writer of the rows that follow: FONINDUSO, FONGRUPO, VINCODIGO,
//                              FONCODIGO, FONRO, or VINGRUPO (a group with its default link code);
//                              FONTE_STN, OBJETIVO_ODS, META_ODS in the lists of their own
//   linha [desde=A] [ate=A] F...   one row; fields "quoted" (\" and \\ escape) or ? for a text the
//                              court's publication gives and the list does not hold (written empty,
//                              never over a stored one); desde/ate limit the row to those exercises
//   se_ausente T C [C2]        the instructions up to the matching `fim` run only when table T holds
//                              no row of code C (link codes: group C, code C2, or "G/C" and C2 its
//                              name, or group C alone; other tables: C2 a
//                              "text" the row's description must also equal; "~PATTERN": its
//                              upper-cased description must match it, as SQL LIKE; "*Pattern": its
//                              description as stored must match it, letter case and all; "^TEXT":
//                              its upper-cased description must equal TEXT) within the entity
//   se_algum_ausente T C ["texto"]... [T2 C...]   the same, when any one of the codes is missing (a
//                              table name switches the table of the codes after it; a "text" after a
//                              code is its description, as in se_ausente)
//   se_vazia T                 the same, when table T holds no row at all (within the entity)
//   se_nenhum T COLUNA V...    the same, when no row of T has one of those values in that column
//                              (values written #N: no row whose column reads as one of the numbers,
//                              "01" being 1; a text that is not a number matches none)
//   senao                      the instructions up to `fim` run when the condition did not hold
//   anteriores                 one FONRO row per each of the five previous exercises
//   atomico                    the whole list is all or nothing: a refused row undoes it
//   expurga T [padrao|inicio=X]   deletes the rows of T (default link codes only, or codes beginning
//                              with X) whose code no table
//                              uses; link groups: those left without link codes; a last word
//                              `tolerante`: a purge the database refuses deletes nothing, is
//                              reported, and the list goes on
//   recodifica T N [tipo]      rewrites each code of T as its integer value with at least N digits
//                              (FONGRUPO: an empty FONTIPO becomes `tipo`)
//   nome_anterior              keeps the link names in NOME_ANT where none is kept
//   realinha_contas            gives each bank account, column by column, the one source its detail
//                              rows hold where its own is not among theirs
//   aviso "texto"              an information notice to the user
//   fim
// The columns of a row are the writer's arguments in order (see TGravadoresCatalogo); missing
// trailing fields are blank.
#include "catalogues/GravadoresCatalogo.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

struct TCampoRoteiro {
    QString Texto;
    bool Ausente = false; // "?": left to the publication
    bool Citado = false;  // written between quotes
    TTextoOpcional Opcional() const { return Ausente ? std::nullopt : TTextoOpcional(Texto); }
};

struct TInstrucaoRoteiro {
    enum TTipo {
        Tabela,
        Linha,
        SeAusente,
        SeAlgumAusente,
        SeVazia,
        SeNenhum,
        Senao,
        Fim,
        Anteriores,
        Aviso,
        Atomico,
        Expurga,
        Recodifica,
        NomeAnterior,
        RealinhaContas
    };
    TTipo Tipo = Linha;
    QList<TCampoRoteiro> Campos;
    int Desde = 0;
    int Ate = 0; // 0: no limit
    bool Tolerante = false; // expurga: a refused purge is reported and the list goes on
    int NumeroLinha = 0;
    int IndiceSenao = -1; // conditions: the index of their `senao`, if any
    int IndiceFim = -1;   // conditions and `senao`: the index of their `fim`
};

class TRoteiroCatalogo {
public:
    // Parses a list; a malformed line raises EZuvError naming the file and line.
    static TRoteiroCatalogo Ler(const QString &texto, const QString &nome);
    // Reads :/catalogues/data/<caminho>.
    static TRoteiroCatalogo Carregar(const QString &caminho);

    // Runs the list for the exercise. Row failures go to the writers' sink; any other failure raises.
    void Executar(TGravadoresCatalogo &g, int exercicio) const;

    // The rows of the list that apply to the exercise, with the table each belongs to (lists of one
    // table per section, such as the treasury editions and the goals).
    void ParaCadaLinha(int exercicio,
                       const std::function<void(const QString &tabela, const TInstrucaoRoteiro &)> &fn) const;

    const std::vector<TInstrucaoRoteiro> &Instrucoes() const { return m_instrucoes; }
    QString Nome() const { return m_nome; }

    static const QStringList &Tabelas();

private:
    void GravarLinha(TGravadoresCatalogo &g, const QString &tabela, const TInstrucaoRoteiro &i) const;

    QString m_nome;
    std::vector<TInstrucaoRoteiro> m_instrucoes;
};
