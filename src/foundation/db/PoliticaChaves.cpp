/*
 * Marks the key and entity fields among a dataset's definitions and registers that rule with
 * TClientDataSet, at most once.
 */
#include "foundation/db/PoliticaChaves.h"

void MarcaChavesQUVA(QList<TFieldDef> &defs, int &keyField, int &entityField) {
    keyField = entityField = -1;
    for (int i = 0; i < defs.size(); ++i) {
        TFieldDef &f = defs[i];
        const QString up = f.Name.toUpper();
        if (up.startsWith(QLatin1String("PK_"))) {
            // Fields PK_ORIGEM, PK_A, PK_B, DB give keyField 1 and entityField 3; PK_ORIGEM and
            // PK_B lose pfInKey, while their pfInWhere stays as it was.
            if (keyField < 0 && up != QLatin1String("PK_AD_REQ") && up != QLatin1String("PK_ORIGEM")) {
                keyField = i;
                f.ProviderFlags |= pfInKey | pfInWhere;
            } else {
                f.ProviderFlags &= ~pfInKey;
            }
        } else if (up == QLatin1String("DB")) {
            entityField = i;
            f.ProviderFlags |= pfInKey | pfInWhere;
        }
    }
}

void InstalarPoliticaChaves() {
    static const bool installed = [] {
        TClientDataSet::SetKeyPolicy(MarcaChavesQUVA);
        return true;
    }();
    (void)installed;
}
