#pragma once
// The row writers of the catalogues. Each call writes one row (GravaVinGrupoCodigo two) inside the
// caller's open transaction, under a savepoint of its own: a row the database refuses is undone
// alone, reported through the failure sink with its table and code, and the next row follows.
//
// A code is looked up in the whole table (within the entity when one is set), so a code the table
// already holds is updated in place and never added twice. New rows get their key from GEN_PK (the
// tables' insert triggers) and the entity of the run. A description marked missing in the data
// (std::nullopt) leaves the stored one alone and gives a new row an empty one.
#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>
#include <functional>
#include <optional>

class TFDConnection;

using TTextoOpcional = std::optional<QString>;

class TGravadoresCatalogo {
public:
    using TSinalFalha = std::function<void(const QString &tabela, const QString &codigo, const QString &msg)>;

    // fdb negative: no entity filter; new rows then take `entidadeNova`.
    TGravadoresCatalogo(TFDConnection &conexao, int fdb, int entidadeNova, TSinalFalha falha);

    void GravaFonIndUso(const QString &codigo, const TTextoOpcional &descricao);
    void GravaFonGrupo(const QString &codigo, const QString &tipo, const TTextoOpcional &descricao);
    void GravaVinCodigo(const QString &grupo, const QString &codigo, const TTextoOpcional &nome);
    void GravaFonCodigo(const QString &codigo, const QString &tipo, const TTextoOpcional &descricao,
                        const QString &vinculado);
    void GravaFonRo(const QString &codigo, const TTextoOpcional &descricao);
    void GravaVinGrupoCodigo(const QString &grupo, const TTextoOpcional &nomeGrupo,
                             const TTextoOpcional &nomeCodigo, const QString &codigo,
                             const TTextoOpcional &detalhe);

    // " AND DB = :DB " (with the given connector and alias, "A.") when an entity is set, else empty.
    QString Filtro(const QString &conector, const QString &alias = {}) const;
    QVariantMap ParamsDB() const;
    // Whether the table holds a row with that code (within the entity). VINCODIGO: codigo the group and
    // codigo2 its code, or codigo "G/C" and codigo2 the code's name; other tables: codigo2 the row's
    // description ("~PATTERN": its upper-cased description LIKE the pattern; "*Pattern": its description
    // as stored LIKE the pattern; "^TEXT": its upper-cased description equal to the text).
    bool Existe(const QString &tabela, const QString &codigo, const QString &codigo2 = {}) const;
    // The rows of a catalogue (within the entity), or those whose `coluna` holds one of `valores`
    // (values written "#N": those whose `coluna` reads as one of the numbers; a text that is not a
    // number matches none).
    long long Contar(const QString &tabela, const QString &coluna = {},
                     const QStringList &valores = {}) const;

    // Reads the catalogue (or the goals or targets) once, within the entity, so that a table the run
    // cannot read fails its block as a whole before any row is written, instead of each row failing
    // on its own.
    void Abrir(const QString &tabela) const;

    TFDConnection &Conexao() const { return m_conexao; }
    int EntidadeNova() const { return m_entidade; }
    // Reports a code kept or skipped, through the failure sink (also in strict mode).
    void Reportar(const QString &tabela, const QString &codigo, const QString &mensagem) const {
        if (m_falha)
            m_falha(tabela, codigo, mensagem);
    }
    bool Estrito() const { return m_estrito; }
    // Strict: a refused row is not reported and skipped but raised, so the caller's transaction
    // is undone whole (the treasury editions are saved all or nothing).
    void SetEstrito(bool on) { m_estrito = on; }

    // UPDATE ... WHERE <chave> (entity filtered); when no row matched, INSERT. Columns whose value is
    // std::nullopt are left out of the update and written empty on insert.
    void Gravar(const QString &tabela, const QList<QPair<QString, QVariant>> &chave,
                const QList<QPair<QString, std::optional<QVariant>>> &colunas);
    // Runs one row's write under a savepoint; a failure is reported and undone.
    void Linha(const QString &tabela, const QString &codigo, const std::function<void()> &fn);

    // The numeric value of a FONRO code ("0000600" is 600); raises on a text that is not a number.
    static qint64 ValorFonRo(const QString &codigo);
    // A link group or code as an integer with at least three digits ("1" gives "001").
    static QString TresDigitos(const QString &codigo);

private:
    TFDConnection &m_conexao;
    int m_fdb;
    int m_entidade;
    TSinalFalha m_falha;
    bool m_estrito = false;
};
