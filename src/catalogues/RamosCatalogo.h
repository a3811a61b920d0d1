#pragma once
// Which list a state's block runs for an exercise: data/ramos.txt, one line per branch,
// "UF condition file", the first line of the state whose condition holds wins. Conditions: "*" (any
// exercise), "2019", "..2021", "2023..", "2021..2022".
#include <QList>
#include <QString>

class TRamosCatalogo {
public:
    struct TRamo {
        QString UF;
        int Desde = 0; // 0: no limit
        int Ate = 0;
        QString Arquivo;
    };

    static const TRamosCatalogo &Instancia();
    static TRamosCatalogo Ler(const QString &texto);

    // The file of the branch, or empty when no branch of the state names the exercise.
    QString Arquivo(const QString &uf, int exercicio) const;
    const QList<TRamo> &Ramos() const { return m_ramos; }

private:
    QList<TRamo> m_ramos;
};
