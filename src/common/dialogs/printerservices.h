#pragma once

class QPrinter;

// Portrait (0) or landscape (any other value) on A4 paper for one print job.
// Only the job's own printer settings change; the system's default printer
// and its defaults are never touched. A printer that is not ready draws
// "Printer tidak siap..." and the job is left as it was; a job that goes to a
// PDF file (no printer here) always takes the orientation.
void SetPrinterOrientation(QPrinter& printer, int orientation);
