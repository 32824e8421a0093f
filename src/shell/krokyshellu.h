#pragma once
// The shell's steps of the start-up and the login, handed to the shared-routine
// form: the installation settings, the login dialog, the check of the linked
// libraries, the module forms, and what the main window does once the rights
// and the menu are set.
class TFormH02;

void InstalujKrokyShellu(TFormH02& h02);
