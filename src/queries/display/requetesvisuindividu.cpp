#include "queries/display/requetesvisuindividu.h"

#include "foundation/text/conversiontexte.h"
#include "model/people/authentifiants.h"

#include <QtCore/QLocale>
#include <QtCore/QStringList>

namespace zv {

QString MajusculesLocale(const QString& ATexte) {
    return QLocale().toUpper(ATexte);
}

QString InitialesPrenom(const QString& APrenom) {
    QString texte = Trim(APrenom);
    qsizetype debut = 0;
    while (debut < texte.size() && texte[debut] == u'-')
        ++debut;
    texte = texte.mid(debut);
    const qsizetype blanc = texte.indexOf(u' ');
    if (blanc >= 0)
        texte.truncate(blanc);
    if (texte.isEmpty())
        return {};
    QString resultat;
    const QStringList morceaux = texte.split(u'-');
    for (qsizetype i = 0; i < morceaux.size(); ++i) {
        if (i > 0)
            resultat += u'-';
        if (!morceaux[i].isEmpty())
            resultat += MajusculesLocale(morceaux[i].left(1)) + u'.';
    }
    return resultat;
}

namespace requetesvisuindividu {

QString Initiale(const QString& ATexte) {
    return MajusculesLocale(ATexte.left(1));
}

// C, a space and X when C is not empty, X alone otherwise.
QString AvecCivilite(const QString& ACivilite, const QString& ATexte) {
    return ACivilite.isEmpty() ? ATexte : ACivilite + u' ' + ATexte;
}

} // namespace requetesvisuindividu

QString NomSelonModeNomEtPrenom(const QString& ACivilite, const QString& ANom, const QString& APrenom,
                                TypeModeNomEtPrenom AMode, bool APremierPrenomFormatte) {
    using M = TypeModeNomEtPrenom;
    using requetesvisuindividu::AvecCivilite;
    using requetesvisuindividu::Initiale;
    const QString nomPrenom = APrenom.isEmpty() ? ANom : ANom + u' ' + APrenom;
    const QString nomIPrenom = APrenom.isEmpty() ? ANom : ANom + u' ' + Initiale(APrenom) + u'.';
    QString iPrenomNom = APrenom.isEmpty() ? QString() : Initiale(APrenom) + u'.';
    if (!ANom.isEmpty())
        iPrenomNom += u' ' + ANom;
    const QString prenomNom = ANom.isEmpty() ? APrenom : APrenom + u' ' + ANom;
    QString texte;
    switch (AMode) {
    case M::MNP_Nom: texte = ANom; break;
    case M::MNP_Civ_Nom: texte = AvecCivilite(ACivilite, ANom); break;
    case M::MNP_Prenom:
    case M::MNP_1er_Prenom:
    case M::MNP_Prenoms: texte = APrenom; break;
    case M::MNP_Nom_Prenom:
    case M::MNP_Nom_Prenoms: texte = nomPrenom; break;
    case M::MNP_Civ_Nom_Prenom:
    case M::MNP_Civ_Nom_Prenoms: texte = AvecCivilite(ACivilite, nomPrenom); break;
    case M::MNP_Nom_IPrenom: texte = nomIPrenom; break;
    case M::MNP_Civ_Nom_IPrenom: texte = AvecCivilite(ACivilite, nomIPrenom); break;
    case M::MNP_INom_IPrenom:
        texte = Trim(QString(Initiale(ANom) + Initiale(APrenom)));
        if (texte.size() == 1)
            texte += u'.';
        break;
    case M::MNP_IPrenom_Nom: texte = iPrenomNom; break;
    case M::MNP_Civ_IPrenom_Nom: texte = AvecCivilite(ACivilite, iPrenomNom); break;
    case M::MNP_Prenom_Nom: texte = prenomNom; break;
    case M::MNP_Civ_Prenom_Nom: texte = AvecCivilite(ACivilite, prenomNom); break;
    case M::MNP_1er_PrenomFormatte:
        if (APremierPrenomFormatte) {
            texte = Trim(APrenom);
            const qsizetype blanc = texte.indexOf(u' ');
            if (blanc >= 0)
                texte.truncate(blanc);
        }
        break;
    default: break;
    }
    return Trim(texte);
}

QString TexteMotDePasseAffiche(const TypeAuthentifiant* AAuthentifiant) {
    if (!AAuthentifiant || AAuthentifiant->MotDePasse.FValeurChiffree.empty())
        return {};
    return cMasqueMotDePasse;
}

} // namespace zv
