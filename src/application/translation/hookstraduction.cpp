#include "application/translation/hookstraduction.h"

#include "application/translation/changementdelangue.h"
#include "application/translation/dictionnairetraductions.h"
#include "application/translation/moduleressources.h"
#include "foundation/errors/exception.h"
#include "foundation/text/chaineressource.h"
#include "records/formatters/entitessgml.h"

namespace zv {

uint8_t UNatureExecutable = KNatureNonModifie;

void InitialiserHooksTraduction(TCustomTraceur* ATraceur) {
    if (UNatureExecutable != KNatureNonModifie)
        return;
    RecenserChainesRessources();
    bool charge = false;
    try {
        charge = ChargerModuleDeRessourcesPourLocale(0, ATraceur);
    } catch (const Exception&) {
        // A ".lng" file without any usable line: no module, which the start-up check reports.
    }
    if (charge) {
        DefinirChargeurChainesRessources(&LoadResStringModifiee);
        UNatureExecutable = KNatureHooksEnMemoire;
    } else {
        UNatureExecutable = KNatureSansModuleDeRessources;
    }
}

QByteArray ChainesFrancaises() {
    QString texte = QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<chaines>\r\n");
    for (const TChaineRessource* c : ChainesRessourcesRecensees()) {
        const QString valeur = c->TexteFrancais();
        texte += QStringLiteral("<chaine cle=\"") + c->Nom() + u'"';
        if (valeur.isEmpty())
            texte += QStringLiteral("/>\r\n");
        else
            texte += u'>' + EchapperCaracteresXml(valeur, true) + QStringLiteral("</chaine>\r\n");
    }
    texte += QStringLiteral("</chaines>\r\n");
    return texte.toUtf8();
}

bool EcrireModuleFrancais(const QString& AFichier) {
    RecenserChainesRessources();
    return EcrireFichierRessources(AFichier, {{QStringLiteral("CHAINES"), ChainesFrancaises()}});
}

} // namespace zv
