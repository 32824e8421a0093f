#pragma once
// Connects the report's output operations (VystupySestavy), the preview
// window's outputs (VystupyNahledu) and the program runner's preview
// (spoustecTisku().Nahled) to the layout run, the printer output, the page
// file and the HTML and page-picture writers. Called once at start-up.
void InstalujVystupySestavy();
