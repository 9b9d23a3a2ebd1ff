/*
 * Fills a Language_Texts record with the French wording of menus, tabs, dialog labels, messages
 * and export-series controls, one assignment per slot. Plain slots are set first. The two
 * composite slots at the end join slots set earlier, so they must stay after those assignments.
 * Slots this function does not name keep whatever the caller's record held.
 */
#include "settings/language_tables.h"

namespace telvo {

// Overwrites each slot it names in place and returns nothing. Calling it twice gives the same
// record, since every value is a fixed literal or is built from those literals.
void Load_French_Texts(Language_Texts &texts) {
    // In Qt menu and button texts an ampersand marks the next letter as the keyboard mnemonic and
    // is not displayed. So "&Fichier" shows as Fichier with F underlined, and a literal ampersand
    // would have to be written as "&&".
    texts.Lang_File_Menu = QStringLiteral("&Fichier");
    texts.Lang_Printer_Setup = QStringLiteral("&Configuration imprimante");
    texts.Lang_Print_Menu = QStringLiteral("&Imprimer");
    texts.Lang_Exit_Menu = QStringLiteral("&Sortie");
    texts.Lang_Settings_Menu = QStringLiteral("&Parametraged");
    texts.Lang_Label_IDs_Menu = QStringLiteral("&Libellés des numéros ID");
    texts.Lang_Define_Zones_Menu = QStringLiteral("&Définir les zones");
    // The marker may sit inside a word: here it makes h, not C, the mnemonic letter of this entry.
    texts.Lang_Set_Language_Menu = QStringLiteral("C&hoisir la langue");
    texts.Lang_Set_Directories_Menu = QStringLiteral("&Répertoires des données");
    texts.Lang_Edit_Graph_Names_Menu = QStringLiteral("Modifier les noms du graphique");
    texts.Lang_Change_View_Menu = QStringLiteral("Paramètres d'&affichage");
    texts.Lang_Change_Password_Menu = QStringLiteral("Changer le mot de passe");
    texts.Lang_About_Menu = QStringLiteral("&A propos");
    // The hint texts carry no ampersand, so they get no mnemonic letter and display exactly as
    // written.
    texts.Lang_Print_Hint = QStringLiteral("Imprimer");
    texts.Lang_Clear_Hint = QStringLiteral("Annuler");
    texts.Lang_Undo_Clear_Hint = QStringLiteral("Annuler l'effacement");
    texts.Lang_View_Hint = QStringLiteral("Voir le graphique");
    // Tab texts carry no marker either.
    texts.Lang_Day_Intensity_Tab = QStringLiteral("Jour intensité");
    texts.Lang_Day_Total_Tab = QStringLiteral("Jour total");
    texts.Lang_Week = QStringLiteral("Semaine");
    texts.Lang_Week_QF_Tab = QStringLiteral("Semaine QF");
    texts.Lang_Quarter_Tab = QStringLiteral("Semestre");
    texts.Lang_Month_Tab = QStringLiteral("Mois");
    texts.Lang_Statistics_Tab = QStringLiteral("Statistics");
    texts.Lang_Year = QStringLiteral("Année");
    // A default-constructed QString is null as well as empty, so both isNull() and isEmpty() are
    // true for this slot.
    texts.Lang_Empty = QString();
    texts.Lang_Select_Language = QStringLiteral("Choisir la langue");
    texts.Lang_Edit_ID_Labels = QStringLiteral("Modifier les libellés ID");
    texts.Lang_Change_Zone_Definitions = QStringLiteral("Modifier les définitions des zones");
    texts.Lang_Select_Date = QStringLiteral("Choisir la date");
    texts.Lang_Change_Graph_Titles = QStringLiteral("Modifier les titres du graphique");
    texts.Lang_Select_Period = QStringLiteral("Choisir la période");
    texts.Lang_Select_Month = QStringLiteral("Choisir le mois");
    texts.Lang_Save_Graph = QStringLiteral("Enregistrer le graphique");
    texts.Lang_Save_Table = QStringLiteral("Enregistrer les données du tableau");
    // Texts that end in a colon keep the colon as part of the translation; nothing in this
    // function adds it.
    texts.Lang_Select_Location = QStringLiteral("Choisir le lieu:");
    texts.Lang_Select_In_Sensors = QStringLiteral("Choisir seulement les capteurs ENTRANTS!");
    texts.Lang_Change_Directories = QStringLiteral("Modifier les répertoires des données");
    texts.Lang_Date_Label = QStringLiteral("Date:");
    texts.Lang_Location_Label = QStringLiteral("Lieu:");
    texts.Lang_Selection_Label = QStringLiteral("Sélection:");
    texts.Lang_Week_Label = QStringLiteral("Semaine:");
    texts.Lang_Period = QStringLiteral("Periode");
    texts.Lang_This_Year = QStringLiteral("This Year");
    texts.Lang_Week_Total_Stat = QStringLiteral("Semaine total");
    texts.Lang_Cumulative_Total = QStringLiteral("Total cumulé");
    // Besides being shown on its own, this slot is appended to Lang_Percentage_Versus at the end.
    texts.Lang_Last_Year = QStringLiteral("Last Year");
    texts.Lang_About_Caption = QStringLiteral("A propos Telvo View");
    // The space after the colon belongs to the literal and is kept as is.
    texts.Lang_Version = QStringLiteral("Version : ");
    texts.Lang_Print_Button = QStringLiteral("Imprimer");
    texts.Lang_View_Button = QStringLiteral("Voir");
    texts.Lang_Exit_Button = QStringLiteral("Sortie");
    texts.Lang_Cancel = QStringLiteral("Annuler");
    texts.Lang_Ok = QStringLiteral("Ok");
    texts.Lang_Clear_Button = QStringLiteral("Nettoyer");
    texts.Lang_Channel = QStringLiteral("Canal");
    texts.Lang_Edit_Definition = QStringLiteral("Modifier la définition");
    texts.Lang_Change = QStringLiteral("Modifier");
    texts.Lang_Totals_In = QStringLiteral("Journée total");
    texts.Lang_Month_Total = QStringLiteral("Mois total");
    texts.Lang_Undo = QStringLiteral("Annuler");
    texts.Lang_All_Inputs = QStringLiteral("Toutes les entrées:");
    texts.Lang_In_Directions = QStringLiteral("Directions entrantes:");
    texts.Lang_Monday = QStringLiteral("Lundi");
    texts.Lang_Tuesday = QStringLiteral("Mardi");
    texts.Lang_Wednesday = QStringLiteral("Mercredi");
    texts.Lang_Thursday = QStringLiteral("Juedi");
    texts.Lang_Friday = QStringLiteral("Vendredi");
    texts.Lang_Saturday = QStringLiteral("Samedi");
    texts.Lang_Sunday = QStringLiteral("Dimanche");
    texts.Lang_Day_Total = QStringLiteral("Journée total");
    texts.Lang_Week_Total = QStringLiteral("Semaine total");
    texts.Lang_Year_Label = QStringLiteral("Année:");
    texts.Lang_Month = QStringLiteral("Mois");
    texts.Lang_Total = QStringLiteral("Total");
    // The literal continues on the next source line, but it is still one string with no line break
    // inside.
    texts.Lang_Report_Footer =
        QStringLiteral("Ces figures sont automatiquements générées par Telvo, counting solutions system.");
    texts.Lang_Hours = QStringLiteral("Heures");
    texts.Lang_Visitors = QStringLiteral("Visites");
    texts.Lang_Weeks = QStringLiteral("Semaine");
    texts.Lang_Comments = QStringLiteral("Commentaires:");
    texts.Lang_Collecting_Data = QStringLiteral("Collectionner des données, veuillez patienter!");
    texts.Lang_Totals_Per_3_Hour = QStringLiteral("Total entrées par 3 heures:");
    texts.Lang_Password_Verification = QStringLiteral("Vérification du mot de passe.");
    texts.Lang_Enter_Password = QStringLiteral("Entrez le mot de passe:");
    texts.Lang_Wrong_Password = QStringLiteral("Mot de passe incorrect!");
    texts.Lang_Administrator_Needed = QStringLiteral("Mot de passe administrateur nécessaire!");
    texts.Lang_Change_View_Settings = QStringLiteral("Modifier les paramètres d'affichage");
    texts.Lang_View_Intensity = QStringLiteral("Voir l'intensité par jour");
    texts.Lang_View_Half_Hourly = QStringLiteral("Voir le total par demi-heure par jour");
    texts.Lang_Balance_File = QStringLiteral("Équilibrer le fichier avant affichage");
    texts.Lang_Sunday_First = QStringLiteral("Sunday is first day of week");
    texts.Lang_Monday_First = QStringLiteral("Monday is first day of week");
    texts.Lang_Change_Password = QStringLiteral("Changer le mot de passe");
    texts.Lang_Enter_New_Password = QStringLiteral("Entrez le nouveau mot de passe:");
    texts.Lang_Retype_Password = QStringLiteral("Confirmez le nouveau mot de passe:");
    texts.Lang_Password_Changed = QStringLiteral("Mot de passe changé");
    texts.Lang_View_Day_From = QStringLiteral("View day data from:");
    texts.Lang_Hour = QStringLiteral("Hour");
    texts.Lang_File_Not_Written = QStringLiteral("Le fichier n'a pas pu être écrit:");
    texts.Lang_Settings_Not_Saved = QStringLiteral("Les paramètres n'ont pas pu être enregistrés:");
    // The compiler joins the adjacent string literals inside QStringLiteral, so this slot holds
    // one sentence with a single space between "par" and "défaut".
    texts.Lang_Settings_Not_Read =
        QStringLiteral("Les paramètres n'ont pas pu être lus. Le programme démarre avec les paramètres par "
                       "défaut et n'enregistre aucun paramètre tant que le fichier ne peut pas être lu:");
    texts.Lang_Already_Running =
        QStringLiteral("Le programme est déjà ouvert avec ce fichier de paramètres:");
    texts.Lang_No_Printer = QStringLiteral("Aucune imprimante n'est installée.");
    texts.Lang_Print_To_Pdf = QStringLiteral("Enregistrer plutôt le rapport en fichier PDF?");
    texts.Lang_No_Report = QStringLiteral("Cette page n'a pas de rapport à imprimer.");
    texts.Lang_Incomplete_Choice = QStringLiteral("Veuillez choisir une année et un mois.");
    texts.Lang_Incomplete_Period = QStringLiteral("Veuillez choisir une année et une période.");
    // The ellipsis is a single Unicode character, and accented letters throughout are written
    // directly in the literals. The compiler must therefore read this file in its actual encoding
    // for them to display correctly.
    texts.Lang_Setup_Menu = QStringLiteral("&Configurer depuis un dossier de données…");
    texts.Lang_Setup_Button = QStringLiteral("Configurer depuis un dossier de données…");
    texts.Lang_No_Devices = QStringLiteral("Aucun appareil de comptage n'est encore configuré.");
    texts.Lang_Setup_Caption = QStringLiteral("Configurer depuis un dossier de données");
    texts.Lang_Data_Folder = QStringLiteral("&Dossier de données:");
    texts.Lang_Browse = QStringLiteral("&Parcourir…");
    texts.Lang_Scan = QStringLiteral("&Analyser");
    texts.Lang_Choose_Folder =
        QStringLiteral("Choisissez le dossier qui contient les fichiers journaliers de vos appareils.");
    // %1 is a QString::arg placeholder. The value is substituted where the text is used, so a
    // translation must keep the %1 token.
    texts.Lang_Tick_Devices = QStringLiteral("Cochez jusqu'à %1 appareils et donnez un nom à chacun.");
    texts.Lang_No_Day_Files = QStringLiteral("Aucun fichier journalier n'a été trouvé dans ce dossier.");
    texts.Lang_Folder_Missing = QStringLiteral("Le dossier n'existe pas.");
    texts.Lang_Not_A_Folder = QStringLiteral("Ce n'est pas un dossier.");
    texts.Lang_Folder_Not_Readable = QStringLiteral("Le dossier ne peut pas être lu.");
    texts.Lang_Names_Needed = QStringLiteral("Chaque appareil coché doit avoir son propre nom.");
    texts.Lang_Device = QStringLiteral("Appareil");
    texts.Lang_Name = QStringLiteral("Nom");
    texts.Lang_First_Day = QStringLiteral("Premier jour");
    texts.Lang_Last_Day = QStringLiteral("Dernier jour");
    texts.Lang_Files = QStringLiteral("Fichiers");
    texts.Lang_Missing_Days = QStringLiteral("Jours manquants");
    texts.Lang_Counting_Channels = QStringLiteral("Canaux de comptage");

    // The export-series labels follow the same mnemonic rule: in "A&ppareils" and "Pa&s" the
    // marked letters are p and s, inside the words.
    texts.Lang_Export_Series_Menu = QStringLiteral("&Exporter une série…");
    texts.Lang_Series_Caption = QStringLiteral("Exporter une série");
    texts.Lang_Series_From = QStringLiteral("&Du:");
    texts.Lang_Series_To = QStringLiteral("&Au:");
    texts.Lang_Series_Devices = QStringLiteral("A&ppareils:");
    texts.Lang_Series_Zone = QStringLiteral("&Zone:");
    texts.Lang_Series_Step = QStringLiteral("Pa&s:");
    texts.Lang_Series_Format = QStringLiteral("&Format:");
    texts.Lang_Step_Half_Hours = QStringLiteral("Demi-heures");
    texts.Lang_Step_Hours = QStringLiteral("Heures");
    texts.Lang_Step_Days = QStringLiteral("Jours");
    texts.Lang_Step_Weeks = QStringLiteral("Semaines");
    texts.Lang_Step_Months = QStringLiteral("Mois");
    texts.Lang_Export_Button = QStringLiteral("&Exporter…");
    texts.Lang_Series_No_Date = QStringLiteral("Choisissez le premier et le dernier jour.");
    texts.Lang_Series_From_After_To = QStringLiteral("Le premier jour est après le dernier jour.");
    // This is the last plain slot; the only assignments below are the two built from other slots.
    texts.Lang_Series_No_Device = QStringLiteral("Cochez au moins un appareil.");

    // Built last, from the base slots filled above.
    texts.Lang_Percentage_Versus = QStringLiteral("Percentage versus ") + texts.Lang_Last_Year;
    // With the texts above, Lang_Percentage_Versus reads "Percentage versus Last Year" and this
    // line gives "Hour til:". Either line placed before its base slot would build from whatever
    // value that slot held at the time.
    texts.Lang_Hour_Til = texts.Lang_Hour + QStringLiteral(" til:");
}

} // namespace telvo
